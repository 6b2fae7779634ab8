// What the envelope page draws over its design, as plain geometry: the
// four zones of the postal automation template and the rectangle inside
// the printer's unprintable margins. In panel pixels at a zoom for the
// page on screen, in inches for checking where objects lie.
#pragma once

#include <QMarginsF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <array>

namespace vellumo {

enum class TemplateZoneKind { kReturnAddress, kBarcodeClear, kAddress, kFim };

struct TemplateZone {
  TemplateZoneKind kind;
  const char* label;  // "[Return Address Area]" ...
  QRectF area;        // left, top, right, bottom as the unit goes
};
using TemplateZones = std::array<TemplateZone, 4>;

// Envelopes this wide or wider have their address zone measured from the
// right edge (inches).
inline constexpr double kWideEnvelopeWidth = 10.25;

// The zones on a panel of `panel` pixels (the envelope at the zoom) with
// `pixels_per_inch` pixels to the inch at that zoom; the zones' inch
// measures are truncated to whole pixels. The envelope's own width
// decides where the address zone starts.
TemplateZones TemplateZonesInPixels(QSize panel, double pixels_per_inch);
// The same zones in inches on an envelope of `envelope` inches, the
// one-pixel edges being one design unit.
TemplateZones TemplateZonesInInches(QSizeF envelope);

// The printable area: from (left, top) to (page width − right, page
// height − bottom) of the unprintable margins, in pixels at
// `pixels_per_inch` (each measure truncated to whole pixels).
QRect PrintableAreaInPixels(QSizeF page_inches, const QMarginsF& unprintable_inches, double pixels_per_inch);

}  // namespace vellumo
