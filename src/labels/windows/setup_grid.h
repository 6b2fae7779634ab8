// The read-only grid of set-up descriptions the print windows list their
// set-ups in (one row per visible row of the set-up table, in its order),
// each row knowing the record it shows.
#pragma once

#include <cstdint>

#include "xbase/status.h"

class QTableWidget;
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

}  // namespace vellumo
