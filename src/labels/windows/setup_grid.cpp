// The set-up grid of the print windows.
#include "labels/windows/setup_grid.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include "core/messages.h"
#include "core/text_codec.h"
#include "xbase/table.h"

namespace vellumo {

QTableWidget* NewSetupGrid(QWidget* parent) {
  auto* grid = new QTableWidget(0, 1, parent);
  grid->setHorizontalHeaderLabels({QStringLiteral("Description")});
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  return grid;
}

xbase::Status ListSetups(QTableWidget* grid, xbase::Table& setups, uint32_t recno) {
  const QSignalBlocker quiet(grid);
  grid->setRowCount(0);
  int chosen = 0;
  xbase::Status s = setups.GoTop();
  for (; s.ok() && !setups.Eof(); s = setups.Skip()) {
    const int row = grid->rowCount();
    grid->insertRow(row);
    auto* item = new QTableWidgetItem(FromTable(setups.GetTrimString("DESCRIPT")));
    item->setData(Qt::UserRole, setups.RecNo());
    grid->setItem(row, 0, item);
    if (setups.RecNo() == recno) chosen = row;
  }
  if (grid->rowCount() > 0) grid->setCurrentCell(chosen, 0);
  return s;
}

uint32_t RecnoOfSetupRow(const QTableWidget* grid, int row) {
  if (row < 0 || row >= grid->rowCount()) return 0;
  return grid->item(row, 0)->data(Qt::UserRole).toUInt();
}

uint32_t RecnoAfterCurrentSetup(const QTableWidget* grid) {
  const int row = grid->currentRow();
  return RecnoOfSetupRow(grid, row + 1 < grid->rowCount() ? row + 1 : row - 1);
}

void TellCloneFailure(const xbase::Status& s, const char* missing_design, const QString& failure) {
  if (s.IsNotFound() && s.message() == missing_design) {
    ShowInformation(QString::fromLatin1(missing_design));
  } else if (!s.ok()) {
    ShowInformation(WithReason(failure, s));
  }
}

}  // namespace vellumo
