// TCopyOut, "Copy Records Out": copies the main window's current selection
// into a new DBF, comma-delimited text or vCard file. The user picks the
// kind, then a file with "Save As"; the copy starts as soon as a file is
// accepted and the window closes when it ends.
#pragma once

#include <QDialog>
#include <QString>

#include "exchange/export_run.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace vellumo {

class JobRunner;

class TCopyOut : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 1047;

  // `table` is the main window's (with its filter and order), `open_database`
  // its path. Files are reached through `env` (Env::Default() when null).
  TCopyOut(xbase::Table& table, const QString& open_database, QWidget* parent = nullptr, xbase::Env* env = nullptr);

  // The file dialog's filter and default extension for a kind.
  static QString FileFilter(ExportKind kind);
  static QString DefaultSuffix(ExportKind kind);

  ExportKind kind() const;
  QRadioButton* choice(ExportKind kind) const;
  // The file accepted last ("" while none is, and after the kind changed).
  const QString& file_name() const { return file_name_; }
  QPushButton* save_as_button() const { return save_as_; }
  QPushButton* cancel_button() const { return cancel_; }
  QProgressBar* progress() const { return progress_; }
  QLabel* status_line() const { return status_; }

  // "Save As" after the file dialog: the target's checks and the overwrite
  // question, then the copy. False when the file was refused (nothing is
  // written); the window closes after a copy.
  bool AcceptFileName(const QString& chosen);
  // The outcome of the copy that ran.
  const ExportTally& tally() const { return tally_; }

 private:
  void SaveAsButtonClick();
  void CancelButtonClick();
  QString Copy();

  xbase::Table& table_;
  QString open_database_;
  xbase::Env* env_;
  QString file_name_;
  ExportTally tally_;
  JobRunner* runner_;
  QRadioButton* dbf_;
  QRadioButton* text_;
  QRadioButton* vcard_;
  QLabel* file_label_;
  QLabel* status_;
  QProgressBar* progress_;
  QPushButton* save_as_;
  QPushButton* cancel_;
  QPushButton* help_;
};

}  // namespace vellumo
