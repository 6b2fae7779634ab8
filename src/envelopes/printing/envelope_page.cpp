// The paper and orientation of an envelope job's page.
#include "envelopes/printing/envelope_page.h"

#include <QPageSize>

#include "envelopes/envelope_placement.h"
#include "envelopes/envelope_sizes.h"

namespace vellumo {
namespace {

QSizeF Upright(QSizeF size) { return size.width() <= size.height() ? size : size.transposed(); }

// The paper's size as defined (exactly: A4 is 210 × 297 mm, not the
// rounded inches), in inches.
QSizeF InchesOf(const QPageSize& size) {
  const QSizeF defined = size.definitionSize();
  switch (size.definitionUnits()) {
    case QPageSize::Millimeter:
      return {Length::Millimetres(defined.width()).inches(), Length::Millimetres(defined.height()).inches()};
    case QPageSize::Inch:
      return defined;
    default:
      return size.size(QPageSize::Inch);
  }
}

}  // namespace

EnvelopePage EnvelopePageOnPaper(int envelope_number, const FeedMethod& feed, int paper_number, QSizeF paper) {
  const QSizeF upright = Upright(paper);
  return {paper_number, upright, EnvelopePageLandscape(feed, EnvelopePaperSize(envelope_number), upright)};
}

std::optional<EnvelopePage> EnvelopeItselfPage(int envelope_number, const FeedMethod& feed) {
  const EnvelopeSize* size = FindEnvelopeSize(envelope_number);
  if (size == nullptr) return std::nullopt;
  return EnvelopePageOnPaper(envelope_number, feed, envelope_number, size->paper);
}

std::optional<EnvelopePage> PaperPage(int envelope_number, const FeedMethod& feed, int paper_number) {
  if (paper_number == kCustomPaper) return std::nullopt;
  const QPageSize size = PaperSize(paper_number, Length(), Length());
  if (!size.isValid()) return std::nullopt;
  return EnvelopePageOnPaper(envelope_number, feed, paper_number, InchesOf(size));
}

PageMetrics EnvelopePageMetrics(const EnvelopePage& page) {
  PageMetrics metrics;
  const QSizeF size = page.Size();
  metrics.width = Length::Inches(size.width());
  metrics.height = Length::Inches(size.height());
  return metrics;
}

}  // namespace vellumo
