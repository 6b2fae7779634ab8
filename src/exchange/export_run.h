// Copying the records of the current selection out of the open address
// database into a new file: an address-format DBF, a comma-delimited text
// file, or a vCard file. The loop runs over the table as the main window
// has it (its filter and order) without moving its current record.
#pragma once

#include <QString>
#include <functional>

#include "xbase/env.h"
#include "xbase/table.h"

namespace vellumo {

enum class ExportKind { kDbf, kText, kVCard };

// The checks on a chosen target, in order: a DBF copy needs the extension
// ".DBF" in any case ("Must have a .DBF extension"); the target may not be
// the open database, compared without regard to case ("Cannot copy a file
// to itself!"). False with *error when refused; otherwise *ask_overwrite
// tells whether the file exists (the caller asks before copying).
bool CheckExportTarget(ExportKind kind, const QString& target, const QString& open_database, bool* ask_overwrite,
                       QString* error);
// The question for an existing target (caption "Warning!").
QString OverwriteQuestion(const QString& target);

struct ExportTally {
  int copied = 0;
  bool cancelled = false;
  QString error;  // "There was an error copying" with the reason on a second line; "" when none
};

class ExportRun {
 public:
  // `table` is the main window's, with its filter and order; it must stay
  // open for the run. Files are reached through `env` (Env::Default() when
  // null).
  ExportRun(xbase::Table& table, ExportKind kind, const QString& target, xbase::Env* env = nullptr);

  // After each record copied, with the whole percentage done; false stops
  // the copy there (that record stays copied).
  std::function<bool(int percent)> keep_going;

  // Copies the visible records from the first in the table's order. The
  // table's current record is left where it was. Records written before
  // an error stay in the target.
  ExportTally Run();

 private:
  xbase::Table& table_;
  ExportKind kind_;
  QString target_;
  xbase::Env* env_;
};

}  // namespace vellumo
