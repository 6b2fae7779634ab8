// The main window's export and older-file import commands: the checks
// before their windows open, the table lent to them, and the order,
// filter, record and working directory put back once they close.
#include <QDir>

#include "addressbook/windows/address_main.h"
#include "core/messages.h"
#include "exchange/windows/copy_out.h"
#include "exchange/windows/import_older.h"

namespace vellumo {

void TAddressMain::ExportCommand() {
  if (BeepWhileEditing() || !book_.is_open()) return;
  if (book_.VisibleRecordCount() == 0) {
    ShowInformation(QStringLiteral("No active records for current filter. Nothing to copy"));
    return;
  }
  const QString directory = QDir::currentPath();
  const uint32_t record = book_.table()->RecNo();
  {
    TCopyOut window(*book_.table(), book_.path(), this);
    window.exec();
  }
  book_.GoTo(record);
  book_.SetCurrentOrder(book_.order_tag());
  QDir::setCurrent(directory);
  RefreshAll();
}

void TAddressMain::ImportOlderCommand(OlderVersion version) {
  if (BeepWhileEditing()) return;
  if (!book_.is_open()) {
    ShowInformation(QStringLiteral("You need to have a database file open first"));
    return;
  }
  const QString directory = QDir::currentPath();
  xbase::Table& table = *book_.table();
  // The records are appended whatever the filter; it is put back afterwards.
  if (const xbase::Status s = table.SetFilter(""); !s.ok()) {
    ShowInformation(WithReason(QStringLiteral("Unknown error while importing."), s));
    return;
  }
  {
    TImportOlder window(version, table, book_.path(), this);
    window.exec();
  }
  QDir::setCurrent(directory);
  book_.SetCurrentOrder(book_.order_tag());
  book_.ApplyFilter();
  RefreshAll();
}

}  // namespace vellumo
