// Where every feed method puts a #10 and a DL envelope on the printer's
// page, against placements worked out by hand from how the tray holds the
// envelope and how the printer turns a landscape page onto the paper.
#include "envelopes/envelope_placement.h"

#include <gtest/gtest.h>

#include "envelopes/envelope_sizes.h"

namespace vellumo {
namespace {

constexpr FeedPosition kLeft = FeedPosition::kLeft;
constexpr FeedPosition kRight = FeedPosition::kRight;
constexpr FeedPosition kCentre = FeedPosition::kCentre;

FeedMethod Feed(FeedPosition position, bool landscape, bool facing_down, bool clockwise = false) {
  return {position, landscape, facing_down, clockwise};
}

void ExpectAt(const FeedMethod& method, QSizeF envelope, QSizeF page, double x, double y) {
  const QPointF at = PlaceEnvelope(method, envelope, page);
  EXPECT_NEAR(at.x(), x, 1e-9) << FeedMethodText(method).toStdString();
  EXPECT_NEAR(at.y(), y, 1e-9) << FeedMethodText(method).toStdString();
}

const QSizeF kTen(9.5, 4.125);
const QSizeF kLetterLandscape(11, 8.5);
const QSizeF kLegalPortrait(8.5, 14);

TEST(EnvelopePlacementTest, PageThatIsTheEnvelopeTakesItAtTheCorner) {
  for (FeedPosition position : {kLeft, kRight, kCentre}) {
    for (int bits = 0; bits < 8; ++bits) {
      const FeedMethod method = Feed(position, bits & 1, bits & 2, bits & 4);
      ExpectAt(method, kTen, kTen, 0, 0);
      // Within the tenth of an inch, conversion noise included.
      ExpectAt(method, kTen, QSizeF(9.5 - 1e-9, 4.1249999), 0, 0);
    }
  }
  EXPECT_TRUE(PageIsEnvelope(EnvelopePaperSize(27), QSizeF(624 / 72.0, 312 / 72.0)));  // DL in whole points
  EXPECT_FALSE(PageIsEnvelope(kTen, QSizeF(9.4, 4.125)));
  EXPECT_FALSE(PageIsEnvelope(kTen, kTen.transposed()));
}

TEST(EnvelopePlacementTest, PortraitFeedsOnLegalPaper) {
  // Face up the page is the tray as seen; face down left and right swap.
  ExpectAt(Feed(kLeft, false, false), kTen, kLegalPortrait, 0, 0);
  ExpectAt(Feed(kRight, false, false), kTen, kLegalPortrait, 0, 0);   // 8.5 − 9.5 < 0
  ExpectAt(Feed(kCentre, false, false), kTen, kLegalPortrait, 0, 0);  // (8.5 − 9.5) / 2 < 0
  const QSizeF wide_path(12, 18);
  ExpectAt(Feed(kLeft, false, false), kTen, wide_path, 0, 0);
  ExpectAt(Feed(kRight, false, false), kTen, wide_path, 2.5, 0);
  ExpectAt(Feed(kCentre, false, false), kTen, wide_path, 1.25, 0);
  ExpectAt(Feed(kLeft, false, true), kTen, wide_path, 2.5, 0);
  ExpectAt(Feed(kRight, false, true), kTen, wide_path, 0, 0);
  ExpectAt(Feed(kCentre, false, true), kTen, wide_path, 1.25, 0);
  // Clockwise turning is only for landscape.
  ExpectAt(Feed(kLeft, false, true, true), kTen, wide_path, 2.5, 0);
}

TEST(EnvelopePlacementTest, LandscapeFeedsOfANumberTenOnLetter) {
  // Turned counter-clockwise: the page's top lies at the tray's left and
  // its right end leads, so the envelope is at x = 11 − 9.5.
  ExpectAt(Feed(kLeft, true, false), kTen, kLetterLandscape, 1.5, 0);
  ExpectAt(Feed(kRight, true, false), kTen, kLetterLandscape, 1.5, 4.375);
  ExpectAt(Feed(kCentre, true, false), kTen, kLetterLandscape, 1.5, 2.1875);
  ExpectAt(Feed(kLeft, true, true), kTen, kLetterLandscape, 1.5, 4.375);
  ExpectAt(Feed(kRight, true, true), kTen, kLetterLandscape, 1.5, 0);
  ExpectAt(Feed(kCentre, true, true), kTen, kLetterLandscape, 1.5, 2.1875);
  // Turned clockwise: the top lies at the tray's right and the left end
  // leads, so an envelope against the left guide is at the page's bottom.
  ExpectAt(Feed(kLeft, true, false, true), kTen, kLetterLandscape, 0, 4.375);
  ExpectAt(Feed(kRight, true, false, true), kTen, kLetterLandscape, 0, 0);
  ExpectAt(Feed(kCentre, true, false, true), kTen, kLetterLandscape, 0, 2.1875);
  ExpectAt(Feed(kLeft, true, true, true), kTen, kLetterLandscape, 0, 0);
  ExpectAt(Feed(kRight, true, true, true), kTen, kLetterLandscape, 0, 4.375);
  ExpectAt(Feed(kCentre, true, true, true), kTen, kLetterLandscape, 0, 2.1875);
}

TEST(EnvelopePlacementTest, LandscapeFeedsOfADlEnvelopeOnA4) {
  // DL is placed by its true size, 220 × 110 mm, on A4 turned: 297 × 210 mm.
  const QSizeF dl = EnvelopePaperSize(27);
  const QSizeF a4(297 / 25.4, 210 / 25.4);
  const double along = (297 - 220) / 25.4;
  const double across = (210 - 110) / 25.4;
  ExpectAt(Feed(kLeft, true, false), dl, a4, along, 0);
  ExpectAt(Feed(kRight, true, false), dl, a4, along, across);
  ExpectAt(Feed(kCentre, true, true), dl, a4, along, across / 2);
  ExpectAt(Feed(kLeft, true, true), dl, a4, along, across);
  ExpectAt(Feed(kLeft, true, false, true), dl, a4, 0, across);
  ExpectAt(Feed(kRight, true, true, true), dl, a4, 0, across);
  ExpectAt(Feed(kRight, true, false, true), dl, a4, 0, 0);
  // The design size would put a right-fed DL 0.14 inch short of its edge.
  EXPECT_GT(PlaceEnvelope(Feed(kRight, true, false), dl, a4).x() -
                PlaceEnvelope(Feed(kRight, true, false), EnvelopeDesignSize(27), a4).x(),
            0.13);
}

TEST(EnvelopePlacementTest, EnvelopePaperIsPrintedTheWayTheDesignLies) {
  const FeedMethod portrait = Feed(kCentre, false, true);
  const FeedMethod landscape = Feed(kCentre, true, true);
  // The printer's upright #10 paper: turned whatever the feed says.
  EXPECT_TRUE(EnvelopePageLandscape(portrait, kTen, kTen.transposed()));
  EXPECT_TRUE(EnvelopePageLandscape(landscape, kTen, kTen.transposed()));
  // B6 stands upright in its design, so its paper stays upright.
  const QSizeF b6 = EnvelopePaperSize(35);
  EXPECT_FALSE(EnvelopePageLandscape(landscape, b6, b6));
  // Other paper: the feed's orientation.
  EXPECT_FALSE(EnvelopePageLandscape(portrait, kTen, QSizeF(8.5, 11)));
  EXPECT_TRUE(EnvelopePageLandscape(landscape, kTen, QSizeF(8.5, 11)));
}

}  // namespace
}  // namespace vellumo
