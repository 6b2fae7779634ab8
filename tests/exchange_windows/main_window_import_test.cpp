// The main window's import commands: refused without a database, the
// table handed to the import window and taken back with its order, filter
// and first record.
#include <gtest/gtest.h>

#include <QFile>

#include "exchange/windows/ascii_import_window.h"
#include "exchange/windows/dbf_import_window.h"
#include "exchange/windows/vcard_import_window.h"
#include "main_window_fixture.h"

namespace vellumo {
namespace {

class MainWindowImportTest : public MainWindowTest {};

TEST_F(MainWindowImportTest, TheImportsAreOfferedWhileADatabaseIsOpen) {
  StartWindow();
  for (const char* caption : {"Import from &ASCII File", "Import from &DBF File", "Import from &vCard File"}) {
    ASSERT_NE(window_->action(QLatin1String(caption)), nullptr) << caption;
    EXPECT_TRUE(window_->action(QLatin1String(caption))->isEnabled()) << caption;
  }
}

TEST_F(MainWindowImportTest, WithoutADatabaseTheImportsCannotBeChosen) {
  StartWindow();
  window_->book().Close();
  window_->RefreshAll();
  for (MainCommand command : {MainCommand::kImportAscii, MainCommand::kImportDbf, MainCommand::kImportVCard}) {
    EXPECT_FALSE(window_->action(command)->isEnabled());
  }
}

TEST_F(MainWindowImportTest, TheDatabaseComesBackWithItsOrderAndFilterOnTheFirstRecord) {
  StartWindow();
  for (const char* name : {"Abel", "Adams", "Baker"}) AddRecord({{"LNAME", name}, {"ZIP", "99999"}});
  AddressBook& book = window_->book();
  FilterConditions a_names;
  a_names[QStringLiteral("LNAME")] = QStringLiteral("A");
  ASSERT_EQ(book.SetFilter(a_names), 2u);
  book.SetOrderTo(QStringLiteral("Zip"));
  ASSERT_TRUE(book.Last());
  const QString order = book.order_tag();
  const QString sort_status = book.sort_status();
  const QString path = book.path();

  const QString csv = dir_.path() + "/more.csv";
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Last Name,Zip/Postal Code\r\nAaron,00001\r\nZed,00002\r\n");
  file.close();

  bool opened = false;
  WhenDialogOpens<TAsciiImport>([&](TAsciiImport* import) {
    opened = true;
    // The main window's table is closed while the import window holds the file.
    EXPECT_FALSE(book.is_open());
    import->SelectFile(csv);
    ASSERT_TRUE(import->import_button()->isEnabled());
    import->import_button()->click();
  });
  window_->action(QStringLiteral("Import from &ASCII File"))->trigger();
  ASSERT_TRUE(opened);
  EXPECT_EQ(messenger_.said.value(0), "Import complete. Imported 2 records.");
  ASSERT_TRUE(book.is_open());
  EXPECT_EQ(book.path(), path);
  EXPECT_EQ(book.order_tag(), order);
  EXPECT_EQ(book.sort_status(), sort_status);
  EXPECT_TRUE(book.filter_set());
  // Aaron joined the "A" names; in zip order he comes first.
  EXPECT_EQ(book.VisibleRecordCount(), 3u);
  EXPECT_EQ(Shown("LNAME"), "Aaron");
}

}  // namespace
}  // namespace vellumo
