// The mailer's Intelligent Mail identifiers: kept in the settings file,
// and taken by exactly the barcodes that have none of their own.
#include "design/model/mailer_identifiers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/settings_file.h"
#include "design/model/data_panel.h"
#include "design/model/intelligent_mail_barcode.h"

namespace vellumo::design {
namespace {

class MailerIdentifiersTest : public ::testing::Test {
 protected:
  TGIMBarCode* AddBarcode(const std::string& mailer_id) {
    auto barcode = std::make_unique<TGIMBarCode>();
    barcode->MailerId = mailer_id;
    return static_cast<TGIMBarCode*>(page_.PlaceObject(std::move(barcode), QRect(10, 10, 300, 20)));
  }

  QTemporaryDir dir_;
  TGDataPanel page_{PageKind::kEnvelope, dir_.path().toStdString()};
};

TEST_F(MailerIdentifiersTest, KeptInTheSettingsFileWithTheUsualDefaults) {
  SettingsFile settings(dir_.filePath(QStringLiteral("VELLUMO.ini")));
  EXPECT_EQ(ReadMailerIdentifiers(settings), MailerIdentifiers{});
  EXPECT_EQ(MailerIdentifiers{}.barcode_id, "00");
  EXPECT_EQ(MailerIdentifiers{}.service_type, "700");
  EXPECT_TRUE(MailerIdentifiers{}.mailer_id.empty());

  const MailerIdentifiers mine{"01", "040", "987654321"};
  WriteMailerIdentifiers(settings, mine);
  ASSERT_TRUE(settings.Save());
  EXPECT_EQ(ReadMailerIdentifiers(SettingsFile(dir_.filePath(QStringLiteral("VELLUMO.ini")))), mine);
}

TEST_F(MailerIdentifiersTest, OnlyBarcodesWithoutAMailerIdentifierTakeThem) {
  TGIMBarCode* blank = AddBarcode("");
  TGIMBarCode* own = AddBarcode("555555");
  EXPECT_EQ(GiveMailerIdentifiers(page_, {"00", "300", "123456"}), 1);
  EXPECT_EQ(blank->MailerId, "123456");
  EXPECT_EQ(blank->ServiceType, "300");
  EXPECT_TRUE(blank->SerialFromCounter);
  EXPECT_EQ(blank->SerialStart, 1) << "serial numbers counted from 1";
  EXPECT_EQ(own->MailerId, "555555");
  EXPECT_EQ(own->ServiceType, "700");
}

TEST_F(MailerIdentifiersTest, NoneGivenOrIdentifiersThatCannotEncodeChangeNothing) {
  TGIMBarCode* blank = AddBarcode("");
  EXPECT_EQ(GiveMailerIdentifiers(page_, MailerIdentifiers{}), 0);
  EXPECT_EQ(GiveMailerIdentifiers(page_, {"00", "700", "12345"}), 0) << "five digits";
  EXPECT_EQ(GiveMailerIdentifiers(page_, {"09", "700", "123456"}), 0) << "a barcode identifier out of range";
  EXPECT_TRUE(blank->MailerId.empty());
  EXPECT_FALSE(blank->SerialFromCounter);
}

}  // namespace
}  // namespace vellumo::design
