// The feed method and envelope printer in the settings file, the feed
// text of "Envelope Print" and the paper warning.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/settings_file.h"
#include "envelopes/envelope_printer.h"
#include "envelopes/feed_method.h"

namespace vellumo {
namespace {

class EnvelopeSettingsTest : public ::testing::Test {
 protected:
  QString Path() const { return dir_.filePath(QStringLiteral("VELLUMO.ini")); }
  QTemporaryDir dir_;
};

TEST_F(EnvelopeSettingsTest, FeedMethodDefaultsAndRoundTrip) {
  SettingsFile empty(Path());
  EXPECT_EQ(ReadFeedMethod(empty), (FeedMethod{FeedPosition::kCentre, true, true, false}));

  const FeedMethod method{FeedPosition::kRight, false, false, true};
  {
    SettingsFile settings(Path());
    WriteFeedMethod(settings, method);
    ASSERT_TRUE(settings.Save());
  }
  SettingsFile read(Path());
  EXPECT_EQ(ReadFeedMethod(read), method);
  EXPECT_EQ(read.ReadString("Envelope Feed", "Position", ""), "1");
  EXPECT_EQ(read.ReadString("Envelope Feed", "Orientation", ""), "0");
  EXPECT_EQ(read.ReadString("Envelope Feed", "Facing", ""), "0");

  // A position that is none of the three is the centre.
  read.WriteInt("Envelope Feed", "Position", 7);
  EXPECT_EQ(ReadFeedMethod(read).position, FeedPosition::kCentre);
  read.WriteInt("Envelope Feed", "Position", 0);
  EXPECT_EQ(ReadFeedMethod(read).position, FeedPosition::kLeft);
}

TEST_F(EnvelopeSettingsTest, FeedText) {
  EXPECT_EQ(FeedMethodText(FeedMethod{}), "Position: Center\r\nOrientation : Landscape\r\nFacing Down");
  EXPECT_EQ(FeedMethodText({FeedPosition::kLeft, false, false, false}),
            "Position: Left\r\nOrientation : Portrait\r\nFacing Up");
  EXPECT_EQ(FeedMethodText({FeedPosition::kRight, true, true, true}),
            "Position: Right\r\nOrientation : Landscape\r\nClockwise Rotation\r\nFacing Down");
}

TEST_F(EnvelopeSettingsTest, EnvelopePrinterRoundTripAndUnsetValues) {
  SettingsFile empty(Path());
  const EnvelopePrinter none = ReadEnvelopePrinter(empty);
  EXPECT_TRUE(none.printer.isEmpty());
  EXPECT_FALSE(none.landscape.has_value());

  const EnvelopePrinter chosen{"Office Laser on LPT1:", "Envelope Feeder", "Envelope #10", true};
  {
    SettingsFile settings(Path());
    WriteEnvelopePrinter(settings, chosen);
    ASSERT_TRUE(settings.Save());
  }
  SettingsFile read(Path());
  EXPECT_EQ(ReadEnvelopePrinter(read), chosen);
  EXPECT_EQ(read.ReadString("Envelope Printer", "Orientation", ""), "1");
  EnvelopePrinter unset = chosen;
  unset.landscape.reset();
  WriteEnvelopePrinter(read, unset);
  EXPECT_FALSE(ReadEnvelopePrinter(read).landscape.has_value());
}

TEST(EnvelopePrinterTest, PrinterNameIsTheTextBeforeOn) {
  EXPECT_EQ(PrinterNameOfEntry("Office Laser on LPT1:"), "Office Laser");
  EXPECT_EQ(PrinterNameOfEntry("Office Laser ON LPT1:"), "Office Laser");
  EXPECT_EQ(PrinterNameOfEntry("Lonely"), "Lonely");
  EXPECT_EQ(PrinterNameOfEntry("Don Onion on ne02:"), "Don Onion");
}

TEST(EnvelopePrinterTest, PaperWarningBeyondAnInchEitherWay) {
  EXPECT_FALSE(PaperMismatchesEnvelope(9.5, 4.125, 9.5, 4.125));
  EXPECT_FALSE(PaperMismatchesEnvelope(9.5, 4.125, 10.5, 5.125));  // exactly an inch
  EXPECT_TRUE(PaperMismatchesEnvelope(9.5, 4.125, 10.52, 4.125));
  EXPECT_TRUE(PaperMismatchesEnvelope(9.5, 4.125, 9.5, 3.1));
  EXPECT_TRUE(PaperMismatchesEnvelope(9.5, 4.125, 4.125, 9.5));  // the paper upright
  EXPECT_TRUE(PaperMismatchesEnvelope(9.5, 4.125, 11, 8.5));
  // Hundredths cut off: 10.519 is 101 past 9.5, 10.509 only 100.
  EXPECT_TRUE(PaperMismatchesEnvelope(9.5, 4.125, 10.519, 4.125));
  EXPECT_FALSE(PaperMismatchesEnvelope(9.5, 4.125, 10.509, 4.125));
  EXPECT_EQ(std::string(kPaperMismatchWarning),
            "WARNING: Printer PAPER SIZE and ORIENTATION do not match selected Envelope.\r\nUse Printer Setup to "
            "correct this.");
}

}  // namespace
}  // namespace vellumo
