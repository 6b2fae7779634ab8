// Where a feed method puts the envelope on the printer's page. The design
// is never turned: it is drawn upright on the page as the canvas reports
// it (in landscape that page is already the wide one, and the printer
// turns it onto the paper), only its top-left corner moves.
//
// Across the feed path the envelope lies at the left, right or centre of
// the tray as the user sees it. Face down the printed side is the one the
// user does not see, so left and right change places on the page; a
// landscape page turned clockwise onto the paper has its top at the
// tray's right, so they change places again. Along the path the envelope
// is at the leading edge: the page's top in portrait, its right end in
// landscape turned counter-clockwise, its left end turned clockwise.
#pragma once

#include <QPointF>
#include <QSizeF>

#include "envelopes/feed_method.h"

namespace vellumo {

// Whether the page is the envelope itself: both sides agree in whole
// tenths of an inch (cut off, a hair of conversion error forgiven).
bool PageIsEnvelope(QSizeF envelope, QSizeF page);

// The design's top-left corner on the page, inches: (0, 0) when the page
// is the envelope, else by the feed method; a negative offset is 0.
QPointF PlaceEnvelope(const FeedMethod& method, QSizeF envelope, QSizeF page);

// Whether the job's page is to be landscape. `paper` is the requested
// paper as the printer has it upright (narrow side first). When that paper
// is the envelope, the page is turned so that it is the envelope the way
// the design lies (long side across for every size but B6): an envelope
// paper printed the other way round would put most of the design off the
// paper. Otherwise the feed method's orientation.
bool EnvelopePageLandscape(const FeedMethod& method, QSizeF envelope, QSizeF paper);

}  // namespace vellumo
