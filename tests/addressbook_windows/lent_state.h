// What a print window is lent by the main window — the address table's
// filter, order, exact setting and record, and the printer selection —
// remembered, disturbed from inside the window as a run leaves them when
// nothing puts them back, and checked to be back once the window closes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "addressbook/windows/address_main.h"
#include "printing/windows/shared_printer.h"
#include "xbase/table.h"

namespace vellumo {

class LentState {
 public:
  explicit LentState(TAddressMain& window)
      : table_(*window.book().table()),
        record_(table_.RecNo()),
        filter_(table_.filter()),
        order_(table_.IndexOrd()),
        exact_(table_.exact()),
        printer_index_(TheSharedPrinter().PrinterIndex()) {}

  void Disturb() {
    SharedPrinter& printer = TheSharedPrinter();
    EXPECT_TRUE(table_.SetFilter("NOT ISDEL").ok());
    EXPECT_TRUE(table_.SetOrder(0).ok());
    EXPECT_TRUE(table_.GoTop().ok());
    table_.SetExact(!table_.exact());
    const int last = static_cast<int>(printer.PrinterNames().size()) - 1;
    printer.SetPrinterIndex(last == printer_index_ ? 0 : printer_index_ + 1);
  }

  void ExpectPutBack() const {
    EXPECT_EQ(table_.filter(), filter_);
    EXPECT_EQ(table_.IndexOrd(), order_);
    EXPECT_EQ(table_.RecNo(), record_);
    EXPECT_EQ(table_.exact(), exact_);
    EXPECT_EQ(TheSharedPrinter().PrinterIndex(), printer_index_);
  }

 private:
  xbase::Table& table_;
  uint32_t record_;
  std::string filter_;
  int order_;
  bool exact_;
  int printer_index_;
};

}  // namespace vellumo
