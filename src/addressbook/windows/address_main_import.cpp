// The main window's "Import from &ASCII File", "Import from &DBF File" and
// "Import from &vCard File": the main window closes its address table, the
// import window opens the same file exclusively for its whole life, and
// afterwards the main window opens it again with the sort order and the
// filter it had, on the first record.
#include <QAction>
#include <memory>

#include "addressbook/sort_orders.h"
#include "addressbook/windows/address_main.h"
#include "core/messages.h"
#include "exchange/windows/ascii_import_window.h"
#include "exchange/windows/dbf_import_window.h"
#include "exchange/windows/vcard_import_window.h"

namespace vellumo {

void TAddressMain::ConnectImportCommands() {
  connect(action(MainCommand::kImportAscii), &QAction::triggered, this, &TAddressMain::ImportInto<TAsciiImport>);
  connect(action(MainCommand::kImportDbf), &QAction::triggered, this, &TAddressMain::ImportInto<TDBFImport>);
  connect(action(MainCommand::kImportVCard), &QAction::triggered, this, &TAddressMain::ImportInto<TVCardImport>);
}

template <typename Window>
void TAddressMain::ImportInto() {
  if (BeepWhileEditing()) return;
  if (!book_.is_open()) {
    ShowInformation(QStringLiteral("You need to have a database file open first"));
    return;
  }
  const QString path = book_.path();
  const QString order = book_.order_tag();
  const int sort_item = book_.checked_sort_item();
  book_.Close();
  {
    std::unique_ptr<ImportDestination> destination;
    QString error;
    if (ImportDestination::Open(path, &destination, &error)) {
      Window window(std::move(destination), this);
      window.exec();
    } else {
      ShowInformation(QStringLiteral("Unknown error. Unable to do ASCII import at this time"));
    }
  }
  if (book_.Open(path)) {
    if (sort_item >= 0) {
      book_.SetOrderTo(SortOrders()[static_cast<size_t>(sort_item)].name());
    } else {
      book_.SetCurrentOrder(order);
    }
    book_.First();
  }
  ApplyFieldWidths();
  RefreshAll();
}

}  // namespace vellumo
