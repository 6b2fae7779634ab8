// "vCard File Import": the file it offers, a whole import of a phone's
// contact export, and the cards it could not use counted in the message.
#include <gtest/gtest.h>

#include <QLabel>

#include "exchange/windows/vcard_import_window.h"
#include "import_window_fixture.h"

namespace vellumo {
namespace {

class VCardImportWindowTest : public ImportWindowTest {
 protected:
  void SetUp() override {
    ImportWindowTest::SetUp();
    window_ = std::make_unique<TVCardImport>(Destination());
  }
  std::unique_ptr<TVCardImport> window_;
};

TEST_F(VCardImportWindowTest, ImportsTheCardsAndCountsTheOnesSkipped) {
  EXPECT_EQ(window_->windowTitle(), "vCard File Import");
  EXPECT_EQ(window_->match_button(), nullptr);
  EXPECT_FALSE(window_->import_button()->isEnabled());
  const QByteArray cards =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Smith;Ann;;;\r\nFN:Ann Smith\r\nTEL;TYPE=HOME:555-1234\r\n"
      "EMAIL:ann@example.com\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Jones;Bob;;;\r\nFN:Bob Jones\r\nORG:Acme\r\nEND:VCARD\r\n";
  window_->SelectFile(WriteFile("contacts.vcf", cards));
  EXPECT_EQ(window_->file_label()->text(), "contacts.vcf");
  ASSERT_TRUE(window_->import_button()->isEnabled());
  window_->show();
  window_->import_button()->click();
  EXPECT_EQ(window_->result(), QDialog::Accepted);
  ASSERT_EQ(messenger_.said.size(), 1);
  EXPECT_TRUE(messenger_.said[0].startsWith("Import complete. Imported 2 records.")) << messenger_.said[0].toStdString();
  EXPECT_EQ(window_->tally().skipped, 1);
  EXPECT_TRUE(messenger_.said[0].contains("1")) << messenger_.said[0].toStdString();
  window_.reset();
  EXPECT_EQ(Column("LNAME"), (QStringList{"Smith", "Jones"}));
  EXPECT_EQ(Column("EMAIL"), (QStringList{"ann@example.com", ""}));
  EXPECT_EQ(Column("ORG"), (QStringList{"", "Acme"}));
}

}  // namespace
}  // namespace vellumo
