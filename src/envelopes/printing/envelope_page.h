// The page an envelope job draws on: the paper the printer is asked for
// and the way it is turned. On a printer whose paper can be the envelope
// itself (the built-in PDF printer) the page is the envelope, lying as its
// design does (long side across, B6 upright), so that the design lands at
// (0, 0) whatever the feed method; on a printer holding other paper the
// page is that paper, and the feed method places the envelope on it.
#pragma once

#include <QSizeF>
#include <optional>

#include "envelopes/feed_method.h"
#include "printing/paper.h"

namespace vellumo {

struct EnvelopePage {
  int paper_number = 0;  // as the printer is asked for it: the envelope's own, 1 letter, 5 legal, 9 A4 ...
  QSizeF paper;          // inches, upright: the narrow side across
  bool landscape = false;

  // The page as the job draws on it, inches: the paper turned when landscape.
  [[nodiscard]] QSizeF Size() const { return landscape ? paper.transposed() : paper; }
  bool operator==(const EnvelopePage&) const = default;
};

// The page when the printer holds paper number `paper_number`, `paper`
// inches upright, for an envelope of size `envelope_number`: turned so
// that it is the envelope when the paper is the envelope, else as the feed
// method's orientation says (EnvelopePageLandscape).
EnvelopePage EnvelopePageOnPaper(int envelope_number, const FeedMethod& feed, int paper_number, QSizeF paper);

// The envelope itself as the paper, as on the built-in PDF printer: its
// own paper number and true size, lying as its design does whatever the
// feed. Nullopt for a number no envelope has.
std::optional<EnvelopePage> EnvelopeItselfPage(int envelope_number, const FeedMethod& feed);

// The paper of printer paper number `paper_number` (1 letter, 5 legal,
// 9 A4 ..., at its exact size) for the envelope, as EnvelopePageOnPaper.
// Nullopt for a number that names no paper.
std::optional<EnvelopePage> PaperPage(int envelope_number, const FeedMethod& feed, int paper_number);

// The metrics of a job on `page`: the page in its orientation, drawn on
// whole (no unprintable strips).
PageMetrics EnvelopePageMetrics(const EnvelopePage& page);

}  // namespace vellumo
