// The pairing dialog both file imports share: a sample of the source above,
// the "Field Match" grid below (a row per destination field, the source
// field feeding it beside it), "&Select Field" (or a double click) opening
// a menu of the source fields, "&Clear Current", "Clear &All", "Ok",
// "Cancel" and "Help". The grid edits a copy of the pairing; "Ok" hands it
// to the window that opened the dialog.
#pragma once

#include <QDialog>
#include <memory>

#include "exchange/windows/pairing_table.h"

class QMenu;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace vellumo {

class FieldMatchDialog : public QDialog {
  Q_OBJECT

 public:
  static QString NoneChoice() { return QStringLiteral("(none)"); }

  const PairingTable& pairing() const { return pairing_; }
  QTableWidget* match_grid() const { return grid_; }
  QPushButton* select_button() const { return select_; }
  QPushButton* clear_current_button() const { return clear_current_; }
  QPushButton* clear_all_button() const { return clear_all_; }
  QPushButton* ok_button() const { return ok_; }
  QPushButton* cancel_button() const { return cancel_; }

  // The menu "&Select Field" opens for `row`: "(none)" and the row's
  // choices, its current one checked; triggering an entry names it on the row.
  std::unique_ptr<QMenu> PairingMenu(int row);

 protected:
  // `pairing` holds the rows and what they name now; `file_name` goes in
  // the second column's title.
  FieldMatchDialog(const QString& caption, int help_topic, PairingTable pairing, const QString& file_name,
                   QWidget* parent);
  // The source fields the menu offers on `row`.
  virtual QStringList Choices(int row) const = 0;
  // Puts the sample of the source above the grid, under its title.
  void SetSample(const QString& title, QWidget* sample);

  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Choose(int row, const QString& source);
  void SelectField();
  void ShowPairing();
  void SpreadColumns();

  PairingTable pairing_;
  QVBoxLayout* sample_place_;
  QTableWidget* grid_;
  QPushButton* select_;
  QPushButton* clear_current_;
  QPushButton* clear_all_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace vellumo
