// The import loop shared by every kind of import: records arrive from a
// RecordSource, are appended to the address table (the ImportDestination)
// with their texts in the table's code page, and the tags are rebuilt at
// the end. The loop leaves a mark beside the table while the index is
// gone, so that a table whose import was killed is repaired when it is
// opened next (core/import_marker.h).
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/import_marker.h"
#include "xbase/env.h"
#include "xbase/table.h"

namespace vellumo {

// One record arriving for the destination: values by stored field name ("LNAME"), as Unicode text.
struct IncomingRecord {
  std::vector<std::pair<QString, QString>> values;
  QString memo;
  bool has_memo = false;
  int64_t line = 0;  // where it came from (line, card or record number), for the report
  bool cut = false;  // the source cut this record (too-long line)
};

class RecordSource {
 public:
  virtual ~RecordSource() = default;
  // False at the end or on a read failure (error() then non-empty).
  virtual bool Next(IncomingRecord* record) = 0;
  virtual QString error() const = 0;
  // 0..100: how far reading has got.
  virtual int Percent() const = 0;
  // Unusable entries skipped on the way (vCards).
  virtual int skipped() const { return 0; }
  // Called once before the first Next, with the run's status line and its
  // cancel test (a source that counts its records first says so there).
  // False on a read failure (error() then non-empty) or when cancelled.
  virtual bool Prepare(const std::function<void(const QString&)>& /*status*/,
                       const std::function<bool()>& /*keep_going*/) {
    return true;
  }
};

enum class ImportKind { kAscii, kDbf, kOlder, kVCard };

// Something the report tells about one value or line: "shortened to fit 25 characters".
struct ImportNote {
  int64_t line;
  QString field;
  QString what;
};

struct ImportTally {
  // At most this many notes are kept; the report says how many more there were.
  static constexpr size_t kMaxNotes = 10000;

  ImportKind kind = ImportKind::kAscii;
  int imported = 0;
  bool cancelled = false;
  bool read_failed = false;
  bool write_failed = false;
  QString failure;  // the engine's or the reader's reason
  bool rebuild_failed = false;
  QString rebuild_failure;
  int lines_cut = 0, values_shortened = 0, values_respelled = 0, values_lost_characters = 0, skipped = 0;
  int values_refused = 0;  // texts the field's type does not take (a word into a logical field)
  std::vector<ImportNote> notes;  // line numbers for the saveable report
  int64_t notes_left_out = 0;

  // The DBF, older-file and vCard imports tell a failure on its own before
  // the count: "Unknown error while importing." with the reason; "" when
  // nothing failed or for the ASCII import, whose count message says it.
  QString FailureMessage() const;
  // The count message ("Import complete. Imported 12 records.") followed by
  // a sentence for each kind of change made to the values (" 3 values were
  // shortened to fit their fields."), and the reason of an ASCII failure on
  // a second line.
  QString CompletionMessage(ImportKind kind) const;
  // The report the window saves and the command line prints: the outcome,
  // then one line per note.
  QString ReportText() const;

  void AddNote(int64_t line, const QString& field, const QString& what);
};

class ImportDestination {
 public:
  // Opens the address database exclusively (the ASCII, DBF and vCard
  // imports), committing without syncing until it is closed. *error gets
  // the engine's reason.
  static bool Open(const QString& path, std::unique_ptr<ImportDestination>* dest, QString* error,
                   xbase::Env* env = nullptr);
  // Appends to a table already open (the older-file import uses the main window's table).
  explicit ImportDestination(xbase::Table* table, xbase::Env* env = nullptr);
  // Closes a table this class opened.
  ~ImportDestination();
  ImportDestination(const ImportDestination&) = delete;
  ImportDestination& operator=(const ImportDestination&) = delete;

  xbase::Table& table() { return *table_; }
  const xbase::Table& table() const { return *table_; }
  xbase::Env* env() const { return env_; }
  // Closes a table this class opened; the engine's reason on failure.
  xbase::Status Close();

  // Display labels of the visible character fields, table order.
  QStringList AsciiPairingLabels() const;
  // The visible fields except ISDEL, table order.
  QStringList DbfPairingLabels() const;

 private:
  ImportDestination(std::unique_ptr<xbase::Table> owned, xbase::Env* env);

  std::unique_ptr<xbase::Table> owned_;
  xbase::Table* table_;
  xbase::Env* env_;
};

class ImportRun {
 public:
  // Records are committed in batches of this many, or after this long,
  // whichever comes first.
  static constexpr int kCommitEvery = 1000;
  static constexpr int kCommitMilliseconds = 100;

  ImportRun(ImportDestination& destination, RecordSource& source, ImportKind kind);

  std::function<void(const QString&)> status;  // "Importing records", "Rebuilding Indexes "
  std::function<bool(int percent)> keep_going;  // after each record; false = cancel (that record counted)
  std::function<void(int)> gauge;                // progress bar during the rebuild (÷18 rule)
  std::function<void()> rebuilding;              // called when the rebuild starts (the window hides Cancel)
  // After each commit, with the records committed so far: those survive the
  // process being killed from then on.
  std::function<void(int committed)> committed;

  // Index file removed (with the mark left first), records appended, tags
  // rebuilt in every case and the mark removed once they are whole.
  ImportTally Run();

 private:
  // Appends one record; false on a write failure (told in the tally).
  bool Append(const IncomingRecord& record, ImportTally* tally);
  bool StoreValue(const IncomingRecord& record, const QString& field, const QString& value, ImportTally* tally);
  bool Commit(ImportTally* tally);
  void Rebuild(ImportTally* tally);

  ImportDestination& destination_;
  RecordSource& source_;
  ImportKind kind_;
};

}  // namespace vellumo
