// The picture of how envelopes go into the printer, shown by the feed
// windows: the feed tray seen from above with its leading edge at the top,
// and over it, 2 pixels from the top, the envelope — its front when it
// lies face up, its back when face down; as read for portrait, turned a
// quarter for landscape (clockwise or counter-clockwise as the printer
// turns the page) — at the tray's left, right or centre.
//
// The geometry is worked out from the same reading of the feed method that
// places the design on the printer's page, so that the envelope's
// top-left corner in the picture always lies where the printed design's
// top-left corner goes.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QTransform>

#include "envelopes/feed_method.h"

namespace vellumo {

// The envelope keeps this far from the tray's top and from its side.
inline constexpr int kFeedPictureMargin = 2;
// The pictures the feed windows show.
inline constexpr QSize kFeedPictureSize(120, 150);
inline constexpr QSize kFeedPictureEnvelope(84, 38);

struct FeedPictureLayout {
  QRect tray;      // the whole picture
  QRect envelope;  // the envelope's outline over the tray
  bool front = true;  // face up: the front shows
  // Maps the envelope as read (0, 0 at its top-left corner, x along its
  // long side) onto the picture: turned a quarter each way for landscape,
  // mirrored across the feed path when it lies face down.
  QTransform placement;
};

// The layout for `method` on a tray of `picture` pixels with an envelope
// of `envelope` pixels as read (wide side across).
FeedPictureLayout FeedPictureGeometry(const FeedMethod& method, QSize picture = kFeedPictureSize,
                                      QSize envelope = kFeedPictureEnvelope);

// Draws the layout's tray and envelope.
QImage DrawFeedPicture(const FeedMethod& method, QSize picture = kFeedPictureSize,
                       QSize envelope = kFeedPictureEnvelope);

}  // namespace vellumo
