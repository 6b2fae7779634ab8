// The set-up list of the print windows: the read-only grid of set-up
// descriptions (one row per visible row of the set-up table, in its
// order, each row knowing the record it shows) with its "Modify", "New",
// "Delete" and "Clone" buttons, and what a failed clone tells.
#pragma once

#include <QPushButton>
#include <QTableWidget>
#include <cstdint>

#include "widgets/window_button.h"
#include "xbase/status.h"

class QBoxLayout;
class QWidget;

namespace xbase {
class Table;
}

namespace vellumo {

QTableWidget* NewSetupGrid(QWidget* parent);

// Lists the table's rows by their DESCRIPT and makes the row of `recno`
// current, the first row when it is not listed; signals are held back, so
// the caller shows the current row itself. The engine's error when the
// table cannot be read to its end (the rows read so far stay listed).
xbase::Status ListSetups(QTableWidget* grid, xbase::Table& setups, uint32_t recno);

// The record listed in `row`; 0 for none.
uint32_t RecnoOfSetupRow(const QTableWidget* grid, int row);
// The record to make current once the current row's set-up is deleted:
// the next row's, else the one before; 0 when none is left.
uint32_t RecnoAfterCurrentSetup(const QTableWidget* grid);

// Tells the user why cloning the current set-up failed: `missing_design`
// alone when its design file is missing (the NotFound carrying that
// message), else `failure` with the reason. Nothing for OK.
void TellCloneFailure(const xbase::Status& s, const char* missing_design, const QString& failure);

struct SetupCommandButtons {
  QPushButton* modify;
  QPushButton* add;  // "New"
  QPushButton* remove;  // "Delete"
  QPushButton* clone;
};

// "Modify", "New", "Delete" and "Clone" added to `row` and connected to
// the window's commands of those names; a double click in the grid is
// "Modify".
template <typename Window>
SetupCommandButtons AddSetupCommandButtons(Window* window, QTableWidget* grid, QBoxLayout* row) {
  const SetupCommandButtons buttons{AddWindowButton(QStringLiteral("Modify"), row),
                                    AddWindowButton(QStringLiteral("New"), row),
                                    AddWindowButton(QStringLiteral("Delete"), row),
                                    AddWindowButton(QStringLiteral("Clone"), row)};
  QObject::connect(grid, &QTableWidget::cellDoubleClicked, window, &Window::ModifySetup);
  QObject::connect(buttons.modify, &QPushButton::clicked, window, &Window::ModifySetup);
  QObject::connect(buttons.add, &QPushButton::clicked, window, &Window::NewSetup);
  QObject::connect(buttons.remove, &QPushButton::clicked, window, &Window::DeleteSetup);
  QObject::connect(buttons.clone, &QPushButton::clicked, window, &Window::CloneSetup);
  return buttons;
}

}  // namespace vellumo
