// "Import Vellumo 1.x DBF" / "2.x DBF" driven as a user would: the file
// checks, the import with its messages, cancel, and the main window's
// entries with order and filter put back afterwards.
#include <QLabel>
#include <QPushButton>

#include "exchange/windows/import_older.h"
#include "exchange_command_fixture.h"

namespace vellumo {
namespace {

class ImportOlderTest : public ExchangeCommandTest {
 protected:
  void SetUp() override {
    ExchangeCommandTest::SetUp();
    version1_ = TempPath("OLD1.DBF");
    version2_ = TempPath("OLD2.DBF");
    WriteOlderFile(version1_, Version1Fields(),
                   {{{"LNAME", "Young"}, {"NOTES", "n1"}, {"CARRIER", "C001"}},
                    {{"LNAME", "Xavier"}, {"NOTES", "n2"}},
                    {{"LNAME", "Walsh"}},
                    {{"LNAME", "Vance"}},
                    {{"LNAME", "Upton"}}});
    WriteOlderFile(version2_, Version2Fields(), {{{"LNAME", "Tate"}, {"STREET2", "Suite 4"}, {"TAG", "OLDTAG"}}});
  }
  std::unique_ptr<TImportOlder> Window(OlderVersion version) {
    return std::make_unique<TImportOlder>(version, *window_->book().table(), database_, window_.get());
  }

  QString version1_;
  QString version2_;
};

TEST_F(ImportOlderTest, AFileOfTheOtherGenerationIsRefusedAndTheChoiceCleared) {
  auto v1 = Window(OlderVersion::k1x);
  EXPECT_EQ(v1->windowTitle(), "Import Vellumo 1.x DBF");
  EXPECT_EQ(v1->file_name_label()->text(), "(none)");
  EXPECT_FALSE(v1->import_button()->isEnabled());
  EXPECT_FALSE(v1->ChooseFile(version2_));
  EXPECT_EQ(messenger_.said, QStringList({version2_ + " does not appear to be a Vellumo 1.x DBF"}));
  EXPECT_TRUE(v1->chosen_file().isEmpty());
  EXPECT_TRUE(v1->file_name_label()->text().isEmpty());
  EXPECT_FALSE(v1->import_button()->isEnabled());

  messenger_.said.clear();
  auto v2 = Window(OlderVersion::k2x);
  EXPECT_FALSE(v2->ChooseFile(version1_));
  EXPECT_EQ(messenger_.said, QStringList({version1_ + " does not appear to be a Vellumo 2.x DBF"}));
}

TEST_F(ImportOlderTest, TheOpenDatabaseCannotBeImportedAndACancelledDialogKeepsTheChoice) {
  auto v2 = Window(OlderVersion::k2x);
  EXPECT_FALSE(v2->ChooseFile(database_.toLower()));
  EXPECT_EQ(messenger_.said, QStringList({"Cannot import a file to itself"}));

  messenger_.said.clear();
  ASSERT_TRUE(v2->ChooseFile(version2_));
  EXPECT_TRUE(v2->import_button()->isEnabled());
  EXPECT_EQ(v2->file_name_label()->text(), version2_);
  EXPECT_TRUE(v2->ChooseFile(QString()));
  EXPECT_EQ(v2->chosen_file(), version2_);
  EXPECT_TRUE(v2->import_button()->isEnabled());
  EXPECT_TRUE(messenger_.said.isEmpty());
}

TEST_F(ImportOlderTest, CancellingAtTheThirdRecordCountsItAndStillRebuildsTheTags) {
  auto v1 = Window(OlderVersion::k1x);
  ASSERT_TRUE(v1->ChooseFile(version1_));
  ClickAtProgress(v1->progress(), 3, v1->cancel_button());
  v1->ImportButtonClick();
  EXPECT_TRUE(messenger_.said.contains("Import cancelled after importing 3 records.")) << messenger_.said.join("|").toStdString();
  EXPECT_EQ(v1->tally().imported, 3);
  EXPECT_EQ(v1->result(), QDialog::Accepted);
  EXPECT_TRUE(IsValidAddressIndex(*window_->book().table()));
}

TEST_F(ImportOlderTest, TheMenuEntryImportsAndTheMainWindowKeepsItsOrderAndFilter) {
  AddRecord({{"LNAME", "Abbot"}, {"STATE", "NY"}});
  AddRecord({{"LNAME", "Zeta"}, {"STATE", "CA"}});
  FilterConditions conditions;
  conditions[QStringLiteral("STATE")] = QStringLiteral("NY");
  ASSERT_GT(window_->book().SetFilter(conditions), 0u);
  window_->RefreshAll();

  WhenDialogOpens<TImportOlder>([this](TImportOlder* older) {
    older->ChooseFile(version1_);
    older->ImportButtonClick();
  });
  window_->action(MainCommand::kImportVersion1)->trigger();
  EXPECT_TRUE(messenger_.said.contains("Import complete. Imported 5 records.")) << messenger_.said.join("|").toStdString();
  EXPECT_EQ(window_->book().order_tag(), "LNAME");
  EXPECT_TRUE(window_->book().filter_set());
  EXPECT_EQ(window_->book().VisibleRecordCount(), 1u);
  window_->book().ClearFilter();
  EXPECT_EQ(window_->book().VisibleRecordCount(), 7u);
  ASSERT_TRUE(window_->book().First());
  EXPECT_EQ(window_->book().Field("LNAME"), "Abbot");
  ASSERT_TRUE(window_->book().Last());
  EXPECT_EQ(window_->book().Field("LNAME"), "Zeta");
  ASSERT_TRUE(window_->book().Previous());
  EXPECT_EQ(window_->book().Field("LNAME"), "Young");
  EXPECT_EQ(window_->book().Field("CODES"), "n1");
}

TEST_F(ImportOlderTest, TheEntriesNeedAnOpenDatabase) {
  window_->book().Close();
  window_->RefreshAll();
  window_->action(MainCommand::kImportVersion2)->trigger();
  EXPECT_EQ(messenger_.said, QStringList({"You need to have a database file open first"}));
}

}  // namespace
}  // namespace vellumo
