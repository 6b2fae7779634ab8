// "DBF File Import" and its pairing dialog: the messages for tables that
// cannot be used, the automatic pairing shown the first time, the menu's
// choices by field type, and a whole import with a memo.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTableWidget>

#include "exchange/dbf_import.h"
#include "exchange/windows/dbf_import_window.h"
#include "exchange/windows/dbf_match.h"
#include "import_window_fixture.h"

namespace vellumo {
namespace {

using xbase::FieldDef;
namespace type = xbase::field_type;

class DbfImportWindowTest : public ImportWindowTest {
 protected:
  void SetUp() override {
    ImportWindowTest::SetUp();
    window_ = std::make_unique<TDBFImport>(Destination());
  }

  // A source table with other field names and types, and these records
  // (zip, first name, notes).
  QString WriteSource(const QString& name, const std::vector<std::array<const char*, 3>>& records) {
    const QString path = dir_.path() + QLatin1Char('/') + name;
    const std::vector<FieldDef> fields = {{"zip", type::kCharacter, 10}, {"FNAME", type::kCharacter, 20},
                                          {"BORN", type::kDate, 8},      {"ACTIVE", type::kLogical, 1},
                                          {"NOTES", type::kMemo, 10},    {"AMOUNT", type::kNumeric, 8, 2}};
    EXPECT_TRUE(xbase::Table::Create(path.toStdString(), fields).ok());
    std::unique_ptr<xbase::Table> table;
    EXPECT_TRUE(xbase::Table::Open(path.toStdString(), {}, &table).ok());
    for (const auto& [zip, first, notes] : records) {
      EXPECT_TRUE(table->AppendBlank().ok());
      EXPECT_TRUE(table->Replace("ZIP", zip).ok());
      EXPECT_TRUE(table->Replace("FNAME", first).ok());
      EXPECT_TRUE(table->Replace("NOTES", notes).ok());
      EXPECT_TRUE(table->ReplaceLogical("ACTIVE", true).ok());
      EXPECT_TRUE(table->Commit().ok());
    }
    EXPECT_TRUE(table->Close().ok());
    return path;
  }

  void Match(const std::function<void(TDBFMatch*)>& act) { ImportWindowTest::Match<TDBFMatch>(*window_, act); }

  static QStringList MenuTexts(TDBFMatch* match, const QString& label) {
    QStringList texts;
    const std::unique_ptr<QMenu> menu = match->PairingMenu(match->pairing().RowOf(label));
    for (QAction* entry : menu->actions()) texts << entry->text();
    return texts;
  }

  std::unique_ptr<TDBFImport> window_;
};

TEST_F(DbfImportWindowTest, TablesThatCannotBeUsedAreToldAndNothingIsEnabled) {
  EXPECT_EQ(window_->windowTitle(), "DBF File Import");
  EXPECT_EQ(window_->select_button()->text(), "Select DBF File");
  window_->SelectFile(WriteFile("junk.dbf", "this is not a table"));
  ASSERT_EQ(messenger_.said.size(), 1);
  EXPECT_TRUE(messenger_.said[0].startsWith("Unable to open the file ")) << messenger_.said[0].toStdString();
  EXPECT_TRUE(messenger_.WithoutReasons()[0].endsWith("junk.dbf")) << messenger_.said[0].toStdString();
  EXPECT_EQ(window_->file_label()->text(), "(none)");
  EXPECT_FALSE(window_->match_button()->isEnabled());

  window_->SelectFile(WriteSource("empty.dbf", {}));
  ASSERT_EQ(messenger_.said.size(), 2);
  EXPECT_TRUE(messenger_.said[1].startsWith("There are no records in ")) << messenger_.said[1].toStdString();
  EXPECT_TRUE(messenger_.said[1].endsWith("empty.dbf")) << messenger_.said[1].toStdString();
  EXPECT_FALSE(window_->match_button()->isEnabled());
  EXPECT_FALSE(window_->import_button()->isEnabled());

  window_->SelectFile(WriteSource("full.dbf", {{"12345", "Ann", ""}}));
  EXPECT_EQ(window_->file_label()->text(), "full.dbf");
  EXPECT_TRUE(window_->match_button()->isEnabled());
  EXPECT_FALSE(window_->import_button()->isEnabled());
}

TEST_F(DbfImportWindowTest, TheFirstOpeningShowsTheAutomaticPairingAndTheMenuOffersByType) {
  window_->SelectFile(WriteSource("src.dbf", {{"12345", "Ann", "a note"}}));
  Match([&](TDBFMatch* match) {
    EXPECT_EQ(match->windowTitle(), "DBF File Import Match Fields");
    EXPECT_EQ(match->browser()->model()->rowCount(), 1);
    EXPECT_EQ(match->browser()->model()->index(0, 1).data().toString(), "Ann");
    EXPECT_EQ(match->pairing().chosen(match->pairing().RowOf(DisplayLabel("ZIP"))), "ZIP");
    EXPECT_EQ(match->pairing().chosen(match->pairing().RowOf("First Name")), "FNAME");
    EXPECT_LT(match->pairing().RowOf("Deleted"), 0);
    // A character field is fed by any source field but a memo.
    EXPECT_EQ(MenuTexts(match, "Last Name"), (QStringList{"(none)", "ZIP", "FNAME", "BORN", "ACTIVE", "AMOUNT"}));
    // Moving FNAME to "Last Name" leaves "First Name" empty.
    const int last = match->pairing().RowOf("Last Name");
    const std::unique_ptr<QMenu> menu = match->PairingMenu(last);
    for (QAction* entry : menu->actions()) {
      if (entry->text() == "FNAME") entry->trigger();
    }
    EXPECT_EQ(match->pairing().chosen(last), "FNAME");
    EXPECT_EQ(match->pairing().chosen(match->pairing().RowOf("First Name")), "");
    match->ok_button()->click();
  });
  EXPECT_TRUE(window_->import_button()->isEnabled());

  // Later openings show the pairing accepted, not the automatic one again.
  Match([&](TDBFMatch* match) {
    EXPECT_EQ(match->pairing().chosen(match->pairing().RowOf("Last Name")), "FNAME");
    EXPECT_EQ(match->pairing().chosen(match->pairing().RowOf("First Name")), "");
    match->cancel_button()->click();
  });
}

TEST_F(DbfImportWindowTest, ImportsEveryRecordWithItsMemo) {
  window_->SelectFile(WriteSource("src.dbf", {{"12345", "Ann", "first note"}, {"", "Bob", ""}}));
  Match([&](TDBFMatch* match) { match->ok_button()->click(); });
  window_->show();
  window_->import_button()->click();
  EXPECT_EQ(window_->result(), QDialog::Accepted);
  EXPECT_EQ(messenger_.said.value(0), "Import complete. Imported 2 records.");
  window_.reset();
  EXPECT_EQ(Column("FNAME"), (QStringList{"Ann", "Bob"}));
  EXPECT_EQ(Column("ZIP"), (QStringList{"12345", ""}));
  std::unique_ptr<xbase::Table> table;
  ASSERT_TRUE(OpenTableFile(database_, &table));
  ASSERT_TRUE(table->Go(1).ok());
  std::string memo;
  ASSERT_TRUE(table->GetMemo("MEMO", &memo).ok());
  EXPECT_EQ(memo, "first note");
}

}  // namespace
}  // namespace vellumo
