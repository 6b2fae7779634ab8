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

// The envelope of size `number` as the page, turned as EnvelopePageLandscape
// says; nullopt for a number no envelope has.
std::optional<EnvelopePage> EnvelopeItselfPage(int number, const FeedMethod& feed);

// The paper of printer paper number `paper_number`, landscape or not;
// nullopt for a number that names no paper.
std::optional<EnvelopePage> PaperPage(int paper_number, bool landscape);

// The metrics of a job on `page`: the page in its orientation, drawn on
// whole (no unprintable strips).
PageMetrics EnvelopePageMetrics(const EnvelopePage& page);

}  // namespace vellumo
