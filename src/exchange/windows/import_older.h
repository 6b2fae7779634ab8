// TImportOlder, "Import Vellumo 1.x DBF" / "Import Vellumo 2.x DBF": adds
// the records of an address file of an earlier generation to the main
// window's open table. There is no pairing: the file is checked against
// its generation's field list and every field is carried by a fixed rule.
// The window closes once the index tags are rebuilt.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "exchange/import_run.h"
#include "exchange/older_import.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace vellumo {

class JobRunner;

class TImportOlder : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 1092;

  // `table` is the main window's open address table (records are appended
  // to it), `open_database` its path.
  TImportOlder(OlderVersion version, xbase::Table& table, const QString& open_database, QWidget* parent = nullptr);
  ~TImportOlder() override;

  // "Select DBF File" after the file dialog ("" when it was cancelled):
  // the checks of the file, which stays open when it is accepted. True
  // when the file is ready for "Import".
  bool ChooseFile(const QString& chosen);
  // "Import": appends every record, tells the outcome, rebuilds the tags,
  // then closes the window.
  void ImportButtonClick();

  const QString& chosen_file() const { return chosen_; }
  const ImportTally& tally() const { return tally_; }
  bool rebuilding() const { return rebuilding_; }
  QLabel* file_name_label() const { return file_name_; }
  QLabel* status_line() const { return status_; }
  QProgressBar* progress() const { return progress_; }
  QPushButton* select_button() const { return select_; }
  QPushButton* import_button() const { return import_; }
  QPushButton* cancel_button() const { return cancel_; }
  QPushButton* help_button() const { return help_; }

 private:
  void SelectButtonClick();
  void CancelButtonClick();
  void ClearChoice();
  QString Import();

  OlderVersion version_;
  xbase::Table& table_;
  QString open_database_;
  QString chosen_;
  std::unique_ptr<xbase::Table> older_;
  ImportTally tally_;
  bool rebuilding_ = false;
  JobRunner* runner_;
  QLabel* file_name_;
  QLabel* status_;
  QProgressBar* progress_;
  QWidget* button_panel_;
  QPushButton* select_;
  QPushButton* import_;
  QPushButton* cancel_;
  QPushButton* help_;
  QPushButton* pointer_help_;
};

}  // namespace vellumo
