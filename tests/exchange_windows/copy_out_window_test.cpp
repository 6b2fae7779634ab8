// "Copy Records Out" driven as a user would: the choices, the refused
// targets, the overwrite question, "Cancel copy?", and the main window's
// "&Export " with the record put back afterwards.
#include <QFileInfo>
#include <QRadioButton>

#include "exchange/windows/copy_out.h"
#include "exchange_command_fixture.h"

namespace vellumo {
namespace {

class CopyOutTest : public ExchangeCommandTest {
 protected:
  void SetUp() override {
    ExchangeCommandTest::SetUp();
    for (const char* name : {"Adams", "Baker", "Clark", "Dunn", "Evans"}) AddRecord({{"LNAME", name}});
  }
  std::unique_ptr<TCopyOut> Window() {
    return std::make_unique<TCopyOut>(*window_->book().table(), database_, window_.get());
  }
};

TEST_F(CopyOutTest, TheChoicesOfferTheirOwnFilesAndChangingOneClearsTheFile) {
  auto copy = Window();
  EXPECT_EQ(copy->windowTitle(), "Copy Records Out");
  EXPECT_EQ(copy->kind(), ExportKind::kDbf);
  EXPECT_EQ(copy->choice(ExportKind::kText)->text(), "Copy to an &ASCII file (comma delimited)");
  EXPECT_EQ(copy->choice(ExportKind::kVCard)->text(), "Copy to a &vCard file");
  EXPECT_EQ(TCopyOut::FileFilter(ExportKind::kVCard), "vCard files (*.vcf)");
  EXPECT_EQ(TCopyOut::DefaultSuffix(ExportKind::kVCard), "VCF");
  EXPECT_EQ(TCopyOut::DefaultSuffix(ExportKind::kText), "TXT");

  copy->choice(ExportKind::kText)->setChecked(true);
  ASSERT_TRUE(copy->AcceptFileName(TempPath("out.txt")));
  EXPECT_EQ(copy->file_name(), TempPath("out.txt"));
  EXPECT_EQ(copy->result(), QDialog::Accepted);
  copy->choice(ExportKind::kDbf)->setChecked(true);
  EXPECT_TRUE(copy->file_name().isEmpty());
}

TEST_F(CopyOutTest, RefusedTargetsAreToldAndNothingIsWritten) {
  auto copy = Window();
  EXPECT_FALSE(copy->AcceptFileName(TempPath("out.txt")));
  EXPECT_FALSE(copy->AcceptFileName(database_.toLower()));
  EXPECT_EQ(messenger_.said, QStringList({"Must have a .DBF extension", "Cannot copy a file to itself!"}));
  EXPECT_FALSE(QFileInfo::exists(TempPath("out.txt")));

  QFile existing(TempPath("old.dbf"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("keep me");
  existing.close();
  messenger_.said.clear();
  messenger_.answer = false;
  EXPECT_FALSE(copy->AcceptFileName(TempPath("old.dbf")));
  EXPECT_EQ(messenger_.said, QStringList({TempPath("old.dbf") + " already exists.\r\nDo you want to overwrite it?"}));
  EXPECT_EQ(FileBytes(TempPath("old.dbf")), "keep me");
  EXPECT_NE(copy->result(), QDialog::Accepted);

  messenger_.answer = true;
  EXPECT_TRUE(copy->AcceptFileName(TempPath("old.dbf")));
  EXPECT_EQ(copy->tally().copied, 5);
  std::unique_ptr<xbase::Table> written;
  ASSERT_TRUE(OpenTableFile(TempPath("old.dbf"), &written));
  EXPECT_EQ(written->RecCount(), 5u);
}

TEST_F(CopyOutTest, CancelDuringTheCopyAsksAndYesStopsAfterTheCurrentRecord) {
  auto copy = Window();
  copy->choice(ExportKind::kText)->setChecked(true);
  messenger_.answer = true;
  ClickAtProgress(copy->progress(), 3, copy->cancel_button());
  ASSERT_TRUE(copy->AcceptFileName(TempPath("out.txt")));
  EXPECT_EQ(messenger_.said, QStringList({"Cancel copy?"}));
  EXPECT_TRUE(copy->tally().cancelled);
  EXPECT_EQ(copy->tally().copied, 3);
  EXPECT_EQ(FileBytes(TempPath("out.txt")).count("\r\n"), 3);
}

TEST_F(CopyOutTest, NoToCancelCopyGoesOnToTheEnd) {
  auto copy = Window();
  copy->choice(ExportKind::kText)->setChecked(true);
  messenger_.answer = false;
  ClickAtProgress(copy->progress(), 2, copy->cancel_button());
  ASSERT_TRUE(copy->AcceptFileName(TempPath("out.txt")));
  EXPECT_EQ(messenger_.said, QStringList({"Cancel copy?"}));
  EXPECT_FALSE(copy->tally().cancelled);
  EXPECT_EQ(copy->tally().copied, 5);
}

TEST_F(CopyOutTest, CancelBeforeACopyClosesTheWindow) {
  auto copy = Window();
  copy->cancel_button()->click();
  EXPECT_EQ(copy->result(), QDialog::Rejected);
  EXPECT_TRUE(messenger_.said.isEmpty());
}

TEST_F(CopyOutTest, ExportCommandCopiesTheFilteredSelectionAndPutsTheRecordBack) {
  window_->book().SetOrderTo(QStringLiteral("&Last Name"));
  ASSERT_TRUE(window_->book().First());
  ASSERT_TRUE(window_->book().Next());
  window_->RefreshAll();
  const QString shown = Shown("LNAME");
  ASSERT_EQ(shown, "Baker");

  WhenDialogOpens<TCopyOut>([this](TCopyOut* copy) {
    copy->choice(ExportKind::kText)->setChecked(true);
    copy->AcceptFileName(TempPath("all.txt"));
  });
  window_->action(MainCommand::kExport)->trigger();
  EXPECT_EQ(FileBytes(TempPath("all.txt")).count("\r\n"), 5);
  EXPECT_TRUE(FileBytes(TempPath("all.txt")).startsWith("\"\",\"\",\"\",\"Adams\""));
  EXPECT_EQ(Shown("LNAME"), shown);
  EXPECT_EQ(window_->book().order_tag(), "LNAME");
}

}  // namespace
}  // namespace vellumo
