// The automation template's zones and the printable area.
#include "design/model/envelope_overlays.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "design/screen_ppi.h"

namespace vellumo {
namespace {

// The zones on a page W × H, `p` turning inches into the unit, `pixel`
// being one pixel in it, `inches_wide` the envelope's width in inches.
TemplateZones Zones(double w, double h, const std::function<double(double)>& p, double pixel, double inches_wide) {
  const double address_left = inches_wide >= kWideEnvelopeWidth ? w - p(9.75) : p(0.5);
  return {{
      {TemplateZoneKind::kReturnAddress, "[Return Address Area]",
       QRectF(QPointF(pixel, pixel), QPointF(w / 2, std::min(h - p(2.75), h / 3)))},
      {TemplateZoneKind::kBarcodeClear, "[Barcode Clear Zone]",
       QRectF(QPointF(w - p(4), h - p(0.625)), QPointF(w - p(0.5), h - pixel))},
      {TemplateZoneKind::kAddress, "[Address Area]",
       QRectF(QPointF(address_left, h - p(2.75)), QPointF(w - p(0.5), h - p(0.625)))},
      {TemplateZoneKind::kFim, "[FIM Area]", QRectF(QPointF(w - p(3), pixel), QPointF(w - p(2), p(0.625)))},
  }};
}

}  // namespace

TemplateZones TemplateZonesInPixels(QSize panel, double pixels_per_inch) {
  const auto p = [pixels_per_inch](double inches) { return std::trunc(inches * pixels_per_inch); };
  return Zones(panel.width(), panel.height(), p, 1, panel.width() / pixels_per_inch);
}

TemplateZones TemplateZonesInInches(QSizeF envelope) {
  return Zones(envelope.width(), envelope.height(), [](double inches) { return inches; }, 1 / kScreenPpi,
               envelope.width());
}

QRect PrintableAreaInPixels(QSizeF page_inches, const QMarginsF& unprintable_inches, double pixels_per_inch) {
  const auto p = [pixels_per_inch](double inches) { return int(std::trunc(inches * pixels_per_inch)); };
  return QRect(QPoint(p(unprintable_inches.left()), p(unprintable_inches.top())),
               QPoint(p(page_inches.width() - unprintable_inches.right()),
                      p(page_inches.height() - unprintable_inches.bottom())));
}

}  // namespace vellumo
