// The window every file import runs in: the chosen file's name, the
// buttons ("Select ... File", "Match Fields" where the file's fields are
// paired, "Import", "Cancel", "Help"), and during the import a status line
// and a progress bar. The import runs through the job runner, so that the
// bar moves and "Cancel" answers while records are read; "Cancel" is
// ignored while the index tags are rebuilt, stops the import while it runs
// and otherwise closes the window. Afterwards the completion message, the
// offer to save the report of changed values, and the window closes.
//
// The window holds the destination (the address database, open
// exclusively) for its whole life.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <functional>
#include <memory>

#include "exchange/import_run.h"

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace vellumo {

class JobRunner;

class ImportWindow : public QDialog {
  Q_OBJECT

 public:
  // What tells one kind of import window from another.
  struct Texts {
    QString caption;        // "ASCII File Import"
    QString select;         // "Select ASCII File"
    QString dialog_filter;  // the file dialog's filter, in Qt's form
    int help_topic = 0;
    bool pairs_fields = false;  // has "Match Fields"
  };

  ~ImportWindow() override;

  // What a chosen file does, as after the file dialog (tests call it
  // directly); an empty path is a cancelled dialog.
  virtual void SelectFile(const QString& path) = 0;

  QLabel* file_label() const { return file_label_; }
  QLabel* status_label() const { return status_; }
  QProgressBar* progress() const { return progress_; }
  QPushButton* select_button() const { return select_; }
  QPushButton* match_button() const { return match_; }  // null where fields are not paired
  QPushButton* import_button() const { return import_; }
  QPushButton* cancel_button() const { return cancel_; }
  bool importing() const;
  const ImportTally& tally() const { return tally_; }

  // Where the report is saved; the default asks with a file dialog ("" for none).
  std::function<QString()> choose_report_path;

 protected:
  ImportWindow(const Texts& texts, std::unique_ptr<ImportDestination> destination, QWidget* parent);

  ImportDestination& destination() { return *destination_; }
  // Room above the buttons for a window's own controls.
  QHBoxLayout* options_row() const { return options_; }
  // Enables "Match Fields" and "Import" (the window's buttons, not their
  // hiding during the import).
  void EnableButtons(bool match, bool import);

  virtual ImportKind kind() const = 0;
  // The records of the chosen file; null with *error when it cannot be read.
  virtual std::unique_ptr<RecordSource> OpenSource(QString* error) = 0;
  // "Match Fields"; nothing where fields are not paired.
  virtual void MatchFields() {}
  // The file dialog's starting place ("" for the current folder).
  virtual QString DialogStart() const { return QString(); }

 private:
  void ChooseWithDialog();
  void Import();
  QString RunImport();
  // Hides the buttons and shows the progress bar while the import runs.
  void ShowRunning(bool running);
  // Lets pending events through at most every few tens of milliseconds;
  // false once a stop was granted.
  bool Breathe();
  void OfferReport();
  void CancelPressed();

  Texts texts_;
  std::unique_ptr<ImportDestination> destination_;
  JobRunner* runner_;
  QElapsedTimer since_events_;
  bool rebuilding_ = false;
  ImportTally tally_;

  QLabel* file_label_;
  QLabel* status_;
  QProgressBar* progress_;
  QHBoxLayout* options_;
  QPushButton* select_;
  QPushButton* match_ = nullptr;
  QPushButton* import_;
  QPushButton* cancel_;
  QPushButton* help_;
};

}  // namespace vellumo
