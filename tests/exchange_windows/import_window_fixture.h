// An address database in a fresh application home for the import windows
// to import into, files to import written by the tests, and the records
// the database holds afterwards.
#pragma once

#include <QFile>
#include <QStringList>
#include <memory>

#include "core/address_database.h"
#include "core/address_layout.h"
#include "exchange/import_run.h"
#include "exchange/windows/import_window.h"
#include "main_window_fixture.h"

namespace vellumo {

class ImportWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    database_ = DataPath(QStringLiteral("ADDR.DBF"));
    ASSERT_TRUE(CreateAddressDatabase(database_, FieldLengths::Defaults()));
  }

  std::unique_ptr<ImportDestination> Destination() {
    std::unique_ptr<ImportDestination> destination;
    QString error;
    EXPECT_TRUE(ImportDestination::Open(database_, &destination, &error)) << error.toStdString();
    return destination;
  }

  QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.path() + QLatin1Char('/') + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  // Presses the window's "Match Fields" and runs `act` on the pairing dialog.
  template <typename Dialog>
  static void Match(ImportWindow& window, const std::function<void(Dialog*)>& act) {
    bool opened = false;
    WhenDialogOpens<Dialog>([&](Dialog* match) {
      opened = true;
      act(match);
    });
    window.match_button()->click();
    EXPECT_TRUE(opened);
  }

  // A field of every record of the database, in record order.
  QStringList Column(const char* field) {
    std::unique_ptr<xbase::Table> table;
    QStringList values;
    EXPECT_TRUE(OpenTableFile(database_, &table));
    if (!table) return values;
    for (uint32_t recno = 1; recno <= table->RecCount(); ++recno) {
      EXPECT_TRUE(table->Go(recno).ok());
      values << ReaderOf(*table)(field);
    }
    return values;
  }

  QString database_;
};

}  // namespace vellumo
