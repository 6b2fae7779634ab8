// Placing the envelope on the page by the feed method.
#include "envelopes/envelope_placement.h"

#include <algorithm>
#include <cmath>

namespace vellumo {
namespace {

long Tenths(double inches) { return long(std::trunc(inches * 10 + 1e-6)); }

// The offset across the feed path: at the page's near side, far side or
// middle, `room` being the page's length there less the envelope's.
double Across(FeedPosition position, bool mirrored, double room) {
  switch (position) {
    case FeedPosition::kLeft: return mirrored ? room : 0;
    case FeedPosition::kRight: return mirrored ? 0 : room;
    case FeedPosition::kCentre: return room / 2;
  }
  return 0;
}

}  // namespace

bool PageIsEnvelope(QSizeF envelope, QSizeF page) {
  return Tenths(page.width()) == Tenths(envelope.width()) && Tenths(page.height()) == Tenths(envelope.height());
}

QPointF PlaceEnvelope(const FeedMethod& method, QSizeF envelope, QSizeF page) {
  if (PageIsEnvelope(envelope, page)) return {0, 0};
  const double room_x = page.width() - envelope.width();
  const double room_y = page.height() - envelope.height();
  double x = 0;
  double y = 0;
  if (method.landscape) {
    x = method.clockwise ? 0 : room_x;
    y = Across(method.position, method.facing_down != method.clockwise, room_y);
  } else {
    x = Across(method.position, method.facing_down, room_x);
  }
  return {std::max(0.0, x), std::max(0.0, y)};
}

bool EnvelopePageLandscape(const FeedMethod& method, QSizeF envelope, QSizeF paper) {
  if (PageIsEnvelope(envelope, paper)) return false;
  if (PageIsEnvelope(envelope, paper.transposed())) return true;
  return method.landscape;
}

}  // namespace vellumo
