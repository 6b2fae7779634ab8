// "Envelope Print" over the built-in PDF printer: the printer panel, the
// feed text, the red warning for a page far from the envelope, and a new
// feed method turning the page.
#include "envelopes/job/envelope_pre_print.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <vector>

#include "envelopes/envelope_sizes.h"
#include "envelopes/job/envelope_preferences.h"
#include "pdf_job_fixture.h"

namespace vellumo {
namespace {

constexpr int kTen = 20;
const FeedMethod kLandscapeDownCentre{};

class EnvelopePrePrintTest : public PdfJobTest {
 protected:
  SharedPrinter& printer() { return TheSharedPrinter(); }
};

TEST_F(EnvelopePrePrintTest, ShowsThePrinterAndTheFeedMethod) {
  printer().SetPaperSize(1, Length(), Length());
  printer().SetOrientation(poPortrait);
  const FeedMethod method{FeedPosition::kRight, true, false, true};
  TEnvelopePrePrint window(printer(), kTen, method);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Envelope Print"));
  EXPECT_EQ(window.printer_text()->text(), printer().PrinterNames().last());
  EXPECT_EQ(window.paper_text()->text(), printer().CurrentPaperName());
  EXPECT_EQ(window.orientation_text()->text(), QStringLiteral("Portrait"));
  EXPECT_EQ(window.feed_text()->text(),
            QStringLiteral("Position: Right\r\nOrientation : Landscape\r\nClockwise Rotation\r\nFacing Up"));
  EXPECT_FALSE(window.feed_picture()->pixmap().isNull());
}

TEST_F(EnvelopePrePrintTest, WarnsOfALetterPageButNotOfTheEnvelopesOwnPage) {
  printer().SetPaperSize(1, Length(), Length());  // letter, 8.5 × 11
  printer().SetOrientation(poPortrait);
  {
    TEnvelopePrePrint window(printer(), kTen, kLandscapeDownCentre);
    EXPECT_FALSE(window.warning()->isHidden());
    EXPECT_EQ(window.warning()->text(),
              QStringLiteral("WARNING: Printer PAPER SIZE and ORIENTATION do not match selected Envelope.\r\n"
                             "Use Printer Setup to correct this."));
  }
  SetUpEnvelopePage(printer(), kTen, kLandscapeDownCentre);
  ASSERT_NEAR(printer().PageWidth(), 9.5, 0.01);
  ASSERT_NEAR(printer().PageHeight(), 4.125, 0.01);
  TEnvelopePrePrint window(printer(), kTen, kLandscapeDownCentre);
  EXPECT_TRUE(window.warning()->isHidden());
}

TEST_F(EnvelopePrePrintTest, ANewFeedMethodIsShownAndTurnsThePage) {
  printer().SetPaperSize(1, Length(), Length());
  printer().SetOrientation(poLandScape);
  const FeedMethod portrait{FeedPosition::kLeft, false, false, false};
  std::vector<FeedMethod> asked_with;
  TEnvelopePrePrint window(printer(), kTen, kLandscapeDownCentre, nullptr,
                           [&](const FeedMethod& shown, QWidget*) -> std::optional<FeedMethod> {
                             asked_with.push_back(shown);
                             return asked_with.size() == 1 ? std::optional(portrait) : std::nullopt;
                           });
  EXPECT_EQ(window.orientation_text()->text(), QStringLiteral("Landscape"));
  window.ChangeFeedMethod();
  EXPECT_EQ(window.method(), portrait);
  EXPECT_EQ(window.feed_text()->text(), QStringLiteral("Position: Left\r\nOrientation : Portrait\r\nFacing Up"));
  EXPECT_EQ(printer().Orientation(), poPortrait);
  EXPECT_EQ(window.orientation_text()->text(), QStringLiteral("Portrait"));
  // "Cancel" in the feed window changes nothing.
  window.ChangeFeedMethod();
  EXPECT_EQ(window.method(), portrait);
  EXPECT_EQ(asked_with, (std::vector<FeedMethod>{kLandscapeDownCentre, portrait}));
}

}  // namespace
}  // namespace vellumo
