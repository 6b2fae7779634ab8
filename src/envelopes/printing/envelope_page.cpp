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

std::optional<EnvelopePage> EnvelopeItselfPage(int number, const FeedMethod& feed) {
  const EnvelopeSize* size = FindEnvelopeSize(number);
  if (size == nullptr) return std::nullopt;
  EnvelopePage page;
  page.paper_number = number;
  page.paper = Upright(size->paper);
  page.landscape = EnvelopePageLandscape(feed, size->paper, page.paper);
  return page;
}

std::optional<EnvelopePage> PaperPage(int paper_number, bool landscape) {
  if (paper_number == kCustomPaper) return std::nullopt;
  const QPageSize size = PaperSize(paper_number, Length(), Length());
  if (!size.isValid()) return std::nullopt;
  return EnvelopePage{paper_number, Upright(InchesOf(size)), landscape};
}

PageMetrics EnvelopePageMetrics(const EnvelopePage& page) {
  PageMetrics metrics;
  const QSizeF size = page.Size();
  metrics.width = Length::Inches(size.width());
  metrics.height = Length::Inches(size.height());
  return metrics;
}

}  // namespace vellumo
