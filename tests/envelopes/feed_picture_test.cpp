// The feed picture for every feed method: the envelope 2 pixels from the
// tray's top at the left, right or centre, turned for landscape, front or
// back as it faces; and the placement the picture shows read back off it
// and held against where the design is really printed.
#include "envelopes/feed_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "envelopes/envelope_placement.h"

namespace vellumo {
namespace {

std::vector<FeedMethod> EveryMethod() {
  std::vector<FeedMethod> methods;
  for (FeedPosition position : {FeedPosition::kLeft, FeedPosition::kRight, FeedPosition::kCentre}) {
    for (bool down : {false, true}) {
      methods.push_back({position, false, down, false});
      for (bool clockwise : {false, true}) methods.push_back({position, true, down, clockwise});
    }
  }
  return methods;
}

std::string Named(const FeedMethod& method) { return FeedMethodText(method).replace("\r\n", ", ").toStdString(); }

TEST(FeedPictureTest, TheEnvelopeLiesAtTheLeadingEdgeWhereThePositionSays) {
  const QSize tray = kFeedPictureSize;
  for (const FeedMethod& method : EveryMethod()) {
    SCOPED_TRACE(Named(method));
    const FeedPictureLayout picture = FeedPictureGeometry(method);
    EXPECT_EQ(picture.tray, QRect(QPoint(0, 0), tray));
    EXPECT_EQ(picture.envelope.top(), kFeedPictureMargin);
    EXPECT_EQ(picture.envelope.size(), method.landscape ? kFeedPictureEnvelope.transposed() : kFeedPictureEnvelope);
    switch (method.position) {
      case FeedPosition::kLeft: EXPECT_EQ(picture.envelope.left(), kFeedPictureMargin); break;
      case FeedPosition::kRight:
        EXPECT_EQ(tray.width() - (picture.envelope.left() + picture.envelope.width()), kFeedPictureMargin);
        break;
      case FeedPosition::kCentre:
        EXPECT_LE(std::abs(picture.envelope.left() - (tray.width() - picture.envelope.right() - 1)), 1);
        break;
    }
    EXPECT_EQ(picture.front, !method.facing_down);
    // The envelope as read covers exactly its outline in the picture.
    EXPECT_EQ(picture.placement.mapRect(QRectF(QPointF(0, 0), QSizeF(kFeedPictureEnvelope))),
              QRectF(picture.envelope));
  }
}

TEST(FeedPictureTest, LandscapeTurnsOneWayWithClockwiseRotationAndTheOtherWithout) {
  // Where the envelope's own top edge runs: along the tray's side.
  const auto top_edge = [](const FeedMethod& method) {
    const QTransform& t = FeedPictureGeometry(method).placement;
    return t.map(QPointF(1, 0)) - t.map(QPointF(0, 0));
  };
  // Counter-clockwise the envelope reads from the tray's end towards the printer; clockwise into the tray.
  EXPECT_EQ(top_edge({FeedPosition::kLeft, true, false, false}), QPointF(0, -1));
  EXPECT_EQ(top_edge({FeedPosition::kLeft, true, false, true}), QPointF(0, 1));
  EXPECT_EQ(top_edge({FeedPosition::kLeft, false, false, false}), QPointF(1, 0));
  // Face down the front is seen through the paper: it reads right to left.
  EXPECT_EQ(top_edge({FeedPosition::kLeft, false, true, false}), QPointF(-1, 0));
}

// Where the picture says the design lands on a page with room to spare
// both ways, inches: the page's axes are the envelope's (the design is
// never turned on the page). An axis across the tray takes the envelope's
// place across it, counted from the side the page's axis starts at; an
// axis along the feed starts at the leading edge (offset 0, the envelope
// lying there) or at the trailing one (all the room before it).
QPointF OffsetsShownBy(const FeedMethod& method, QSizeF room) {
  const FeedPictureLayout picture = FeedPictureGeometry(method);
  const double free = picture.tray.width() - picture.envelope.width() - 2 * kFeedPictureMargin;
  const double from_left = (picture.envelope.left() - kFeedPictureMargin) / free;
  const auto offset = [&](QPointF axis_start, QPointF axis_step, double axis_room) {
    const QPointF axis = picture.placement.map(axis_step) - picture.placement.map(axis_start);
    if (std::abs(axis.x()) > 0.5) return (axis.x() > 0 ? from_left : 1 - from_left) * axis_room;
    return axis.y() > 0 ? 0.0 : axis_room;
  };
  return {offset(QPointF(0, 0), QPointF(1, 0), room.width()), offset(QPointF(0, 0), QPointF(0, 1), room.height())};
}

TEST(FeedPictureTest, ThePictureShowsWhereEveryMethodPrintsTheEnvelope) {
  const QSizeF envelope(9.5, 4.125);
  const QSizeF page(16, 16);
  const QSizeF room = page - envelope;
  for (const FeedMethod& method : EveryMethod()) {
    SCOPED_TRACE(Named(method));
    const QPointF shown = OffsetsShownBy(method, room);
    const QPointF printed = PlaceEnvelope(method, envelope, page);
    EXPECT_NEAR(shown.x(), printed.x(), 1e-9);
    EXPECT_NEAR(shown.y(), printed.y(), 1e-9);
  }
}

// Pixels of the picture in `area` that are pure white (the envelope's front).
int WhitePixels(const QImage& image, const QRect& area) {
  int white = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) white += image.pixel(x, y) == qRgb(255, 255, 255);
  }
  return white;
}

TEST(FeedPictureTest, TheFrontShowsFacingUpTheBackFacingDownAndNothingOutsideTheEnvelope) {
  for (const FeedMethod& method : EveryMethod()) {
    SCOPED_TRACE(Named(method));
    const QImage image = DrawFeedPicture(method);
    ASSERT_EQ(image.size(), kFeedPictureSize);
    const QRect envelope = FeedPictureGeometry(method).envelope;
    const int inside = WhitePixels(image, envelope);
    if (method.facing_down) {
      EXPECT_EQ(inside, 0);
    } else {
      EXPECT_GT(inside, envelope.width() * envelope.height() / 2);
    }
    EXPECT_EQ(WhitePixels(image, image.rect()), inside) << "the envelope stays inside its outline";
  }
}

}  // namespace
}  // namespace vellumo
