// The page of an envelope job: the envelope itself lying as its design
// does, or the printer's paper in the orientation asked for, and the
// metrics the job draws on.
#include "envelopes/printing/envelope_page.h"

#include <gtest/gtest.h>

#include "envelopes/envelope_sizes.h"

namespace vellumo {
namespace {

const FeedMethod kPortraitFeed{FeedPosition::kLeft, false, false, false};
const FeedMethod kLandscapeFeed{FeedPosition::kRight, true, true, true};

void ExpectSize(QSizeF size, double width, double height) {
  EXPECT_NEAR(size.width(), width, 1e-9);
  EXPECT_NEAR(size.height(), height, 1e-9);
}

TEST(EnvelopePageTest, TheEnvelopeItselfLiesLongSideAcrossWhateverTheFeed) {
  for (const FeedMethod& feed : {kPortraitFeed, kLandscapeFeed}) {
    const std::optional<EnvelopePage> ten = EnvelopeItselfPage(20, feed);
    ASSERT_TRUE(ten.has_value());
    EXPECT_EQ(ten->paper_number, 20);
    ExpectSize(ten->paper, 4.125, 9.5);  // as the printer has it, upright
    EXPECT_TRUE(ten->landscape);
    ExpectSize(ten->Size(), 9.5, 4.125);
    // Metric envelopes by their true size: DL is 220 × 110 mm.
    const std::optional<EnvelopePage> dl = EnvelopeItselfPage(27, feed);
    ASSERT_TRUE(dl.has_value());
    ExpectSize(dl->Size(), 220 / 25.4, 110 / 25.4);
  }
}

TEST(EnvelopePageTest, AnUprightEnvelopeStaysUpright) {
  // B6 is designed standing: 125 × 176 mm.
  const std::optional<EnvelopePage> b6 = EnvelopeItselfPage(35, kLandscapeFeed);
  ASSERT_TRUE(b6.has_value());
  EXPECT_FALSE(b6->landscape);
  ExpectSize(b6->Size(), 125 / 25.4, 176 / 25.4);
}

TEST(EnvelopePageTest, OtherPaperIsTurnedAsTheFeedSaysAtItsExactSize) {
  const std::optional<EnvelopePage> letter = PaperPage(20, kLandscapeFeed, 1);
  ASSERT_TRUE(letter.has_value());
  EXPECT_EQ(letter->paper_number, 1);
  ExpectSize(letter->paper, 8.5, 11);
  ExpectSize(letter->Size(), 11, 8.5);
  const std::optional<EnvelopePage> legal = PaperPage(20, kPortraitFeed, 5);
  ASSERT_TRUE(legal.has_value());
  ExpectSize(legal->Size(), 8.5, 14);
  // A4 by its millimetres, not by inches rounded to hundredths.
  const std::optional<EnvelopePage> a4 = PaperPage(27, kLandscapeFeed, 9);
  ASSERT_TRUE(a4.has_value());
  ExpectSize(a4->Size(), 297 / 25.4, 210 / 25.4);
  // The job draws on the page as turned, on the whole of it.
  const PageMetrics metrics = EnvelopePageMetrics(*a4);
  EXPECT_NEAR(metrics.width.inches(), 297 / 25.4, 1e-9);
  EXPECT_NEAR(metrics.height.inches(), 210 / 25.4, 1e-9);
  EXPECT_EQ(metrics.UnprintableInches(), QMarginsF());
}

TEST(EnvelopePageTest, APrinterHoldingTheEnvelopeGetsItTurnedAsTheDesignLies) {
  // A driver that took the #10 paper reports it upright or across; a
  // portrait feed would otherwise print the design across a standing
  // envelope.
  for (const QSizeF reported : {QSizeF(4.125, 9.5), QSizeF(9.5, 4.125)}) {
    const EnvelopePage page = EnvelopePageOnPaper(20, kPortraitFeed, 20, reported);
    ExpectSize(page.paper, 4.125, 9.5);
    EXPECT_TRUE(page.landscape);
  }
  // Letter on a printer asked for an envelope it does not have: the feed's.
  EXPECT_FALSE(EnvelopePageOnPaper(20, kPortraitFeed, 1, QSizeF(8.5, 11)).landscape);
  EXPECT_TRUE(EnvelopePageOnPaper(20, kLandscapeFeed, 1, QSizeF(8.5, 11)).landscape);
}

TEST(EnvelopePageTest, NumbersThatNameNoPaperGiveNoPage) {
  EXPECT_FALSE(EnvelopeItselfPage(24, kLandscapeFeed).has_value());
  EXPECT_FALSE(EnvelopeItselfPage(1, kLandscapeFeed).has_value()) << "letter is no envelope";
  EXPECT_FALSE(PaperPage(20, kLandscapeFeed, kCustomPaper).has_value());
  EXPECT_FALSE(PaperPage(20, kLandscapeFeed, -3).has_value());
  EXPECT_FALSE(PaperPage(20, kLandscapeFeed, 100000).has_value());
}

}  // namespace
}  // namespace vellumo
