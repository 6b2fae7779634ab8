// The main window's print windows, "Print &Labels" and "Print
// &Envelopes": the checks before a print window opens, the set-up table
// and address table lent to it, and the table and printer put back as
// they were once it closes.
#include <QApplication>
#include <memory>

#include "addressbook/windows/address_main.h"
#include "core/messages.h"
#include "envelopes/print_window/vel_envelopes.h"
#include "labels/printing/label_records.h"
#include "labels/windows/label_setup_screen.h"
#include "printing/windows/shared_printer.h"

namespace vellumo {

void TAddressMain::LendToPrintWindow(
    SystemTable setups, const std::function<void(xbase::Table& setups, xbase::Table& addresses)>& open_window) {
  if (BeepWhileEditing() || !book_.has_record() || !CheckPrintersPresent()) return;
  if (book_.VisibleRecordCount() == 0) {
    QApplication::beep();
    return;
  }
  std::unique_ptr<xbase::Table> table;
  if (!OpenSystemTable(setups, &table)) return;

  xbase::Table& addresses = *book_.table();
  TableStateKeeper lent(addresses);
  const int printer = TheSharedPrinter().PrinterIndex();
  open_window(*table, addresses);
  addresses.ClearScope();
  if (const xbase::Status s = lent.Restore(); !s.ok()) {
    ShowInformation(WithReason(QStringLiteral("Unable to restore the address table"), s));
  }
  book_.GoTo(lent.record());
  TheSharedPrinter().SetPrinterIndex(printer);
  RefreshAll();
}

void TAddressMain::PrintLabelsCommand() {
  LendToPrintWindow(SystemTable::kLabel, [this](xbase::Table& setups, xbase::Table& addresses) {
    TLabelSetupScreen window(&setups, &addresses, book_.filter_set(), this);
    window.exec();
  });
}

void TAddressMain::PrintEnvelopesCommand() {
  LendToPrintWindow(SystemTable::kEnvelope, [this](xbase::Table& setups, xbase::Table& addresses) {
    TVelEnvelopes window(&setups, &addresses, book_.filter_set(), this);
    window.exec();
  });
}

}  // namespace vellumo
