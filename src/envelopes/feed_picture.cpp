// The feed picture's geometry and drawing.
#include "envelopes/feed_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace vellumo {
namespace {

// Quarter turns as the printer turns a landscape page onto the paper:
// counter-clockwise the page's top lies at the tray's left and its left
// end trails; clockwise its top lies at the tray's right and its left end
// leads.
double TurnDegrees(const FeedMethod& method) {
  if (!method.landscape) return 0;
  return method.clockwise ? 90 : -90;
}

int AcrossTheTray(FeedPosition position, int room) {
  switch (position) {
    case FeedPosition::kLeft: return kFeedPictureMargin;
    case FeedPosition::kRight: return room - kFeedPictureMargin;
    case FeedPosition::kCentre: return room / 2;
  }
  return 0;
}

const QColor kTrayColour(200, 200, 205);
const QColor kTrayEdge(110, 110, 120);
const QColor kFrontColour(255, 255, 255);
const QColor kBackColour(240, 226, 190);
const QColor kInk(60, 60, 60);

void DrawTray(QPainter& painter, const QRect& tray) {
  painter.setPen(QPen(kTrayEdge, 1));
  painter.setBrush(kTrayColour);
  painter.drawRect(tray.adjusted(0, 0, -1, -1));
  // The feed goes in at the top: an arrow pointing into the printer.
  const int mid = tray.center().x();
  const int bottom = tray.bottom() - 6;
  painter.drawLine(mid, bottom, mid, bottom - 16);
  painter.setBrush(kTrayEdge);
  painter.drawPolygon(QPolygonF({QPointF(mid - 4, bottom - 12), QPointF(mid + 4, bottom - 12),
                                 QPointF(mid, bottom - 18)}));
}

// The envelope's paper, as read, `size` wide and high, its top-left corner at 0, 0.
void DrawSheet(QPainter& painter, QSizeF size, const QColor& colour) {
  painter.setPen(QPen(kInk, 1));
  painter.setBrush(colour);
  painter.drawRect(QRectF(QPointF(0, 0), size));
}

void DrawFront(QPainter& painter, QSizeF size) {
  DrawSheet(painter, size, kFrontColour);
  const double w = size.width();
  const double h = size.height();
  // The stamp at the top right.
  painter.drawRect(QRectF(w - w * 0.14, h * 0.08, w * 0.1, h * 0.22));
  // The return address at the top left, the mailing address in the middle.
  for (int line = 0; line < 3; ++line) {
    const double y = h * (0.12 + 0.1 * line);
    painter.drawLine(QPointF(w * 0.05, y), QPointF(w * 0.3, y));
  }
  for (int line = 0; line < 3; ++line) {
    const double y = h * (0.5 + 0.13 * line);
    painter.drawLine(QPointF(w * 0.38, y), QPointF(w * 0.78, y));
  }
}

// The back, the flap along the envelope's top edge.
void DrawBack(QPainter& painter, QSizeF size) {
  DrawSheet(painter, size, kBackColour);
  const double w = size.width();
  const double h = size.height();
  painter.drawPolyline(QPolygonF({QPointF(0, 0), QPointF(w / 2, h * 0.55), QPointF(w, 0)}));
  painter.drawLine(QPointF(0, h), QPointF(w * 0.4, h * 0.45));
  painter.drawLine(QPointF(w, h), QPointF(w * 0.6, h * 0.45));
}

}  // namespace

FeedPictureLayout FeedPictureGeometry(const FeedMethod& method, QSize picture, QSize envelope) {
  FeedPictureLayout layout;
  layout.tray = QRect(QPoint(0, 0), picture);
  layout.front = !method.facing_down;
  const QSize outline = method.landscape ? envelope.transposed() : envelope;
  const int left = AcrossTheTray(method.position, picture.width() - outline.width());
  layout.envelope = QRect(QPoint(left, kFeedPictureMargin), outline);

  const QPointF centre = QRectF(layout.envelope).center();
  layout.placement.translate(centre.x(), centre.y());
  // Lying face down, what the printer prints on is seen through from the
  // other side: its left and right change places across the tray.
  if (method.facing_down) layout.placement.scale(-1, 1);
  layout.placement.rotate(TurnDegrees(method));
  layout.placement.translate(-envelope.width() / 2.0, -envelope.height() / 2.0);
  return layout;
}

QImage DrawFeedPicture(const FeedMethod& method, QSize picture, QSize envelope) {
  const FeedPictureLayout layout = FeedPictureGeometry(method, picture, envelope);
  QImage image(picture, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  DrawTray(painter, layout.tray);
  painter.setTransform(layout.placement);
  if (layout.front) {
    DrawFront(painter, QSizeF(envelope));
  } else {
    DrawBack(painter, QSizeF(envelope));
  }
  return image;
}

}  // namespace vellumo
