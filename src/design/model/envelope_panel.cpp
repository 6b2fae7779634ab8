// The envelope page's guides.
#include "design/model/envelope_panel.h"

#include <QPainter>
#include <cmath>

#include "design/screen_ppi.h"

namespace vellumo::design {
namespace {

// The zones are drawn over the design, tinted so that the objects in them
// still show: an opaque fill would hide every object of the zone.
const QColor kZoneFill(239, 239, 239, 128);
const QColor kZoneOutline(128, 128, 128);
const QColor kZoneLabelBackground(192, 192, 192);
const QColor kPrintableOutline(Qt::red);
constexpr double kZoneLabelPoints = 8;
// Zone labels sit this far inside their zone's top-left corner; the
// return address zone starts one pixel in, so its label one pixel more.
constexpr int kZoneLabelInset = 2;

}  // namespace

void TEnvelopePanel::SetPrinterPage(QSizeF page_inches, const QMarginsF& unprintable_inches) {
  page_inches_ = page_inches;
  unprintable_inches_ = unprintable_inches;
}

double TEnvelopePanel::PixelsPerInch() const { return kScreenPpi * double(Zoom()); }

TemplateZones TEnvelopePanel::TemplateZonesOnScreen() const {
  const QSize panel(int(std::lround(Size().width() * double(Zoom()))),
                    int(std::lround(Size().height() * double(Zoom()))));
  return TemplateZonesInPixels(panel, PixelsPerInch());
}

QRect TEnvelopePanel::PrintableAreaOnScreen() const {
  if (page_inches_.isEmpty()) return {};
  return PrintableAreaInPixels(page_inches_, unprintable_inches_, PixelsPerInch());
}

void TEnvelopePanel::PaintOverlays(QPainter& painter) const {
  if (Printing) return;
  painter.save();
  if (ShowTemplate) PaintTemplate(painter);
  const QRect printable = PrintableAreaOnScreen();
  if (ShowPrintableArea && !printable.isNull()) {
    painter.setPen(QPen(kPrintableOutline, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(printable);
  }
  painter.restore();
}

void TEnvelopePanel::PaintTemplate(QPainter& painter) const {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(std::max(1, int(kZoneLabelPoints * double(Zoom()))));
  painter.setFont(font);
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(kZoneLabelBackground);
  const QFontMetrics metrics(font);
  bool first = true;
  for (const TemplateZone& zone : TemplateZonesOnScreen()) {
    const QRect area = zone.area.toRect();
    painter.setPen(QPen(kZoneOutline, 1));
    painter.setBrush(kZoneFill);
    painter.drawRect(area);
    const int inset = kZoneLabelInset + (first ? 1 : 0);
    painter.setPen(Qt::black);
    painter.drawText(area.topLeft() + QPoint(inset, inset + metrics.ascent()), QString::fromLatin1(zone.label));
    first = false;
  }
}

}  // namespace vellumo::design
