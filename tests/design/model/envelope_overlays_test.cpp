// The automation template's zones and the printable-area rectangle.
#include "design/model/envelope_overlays.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

QRectF Zone(const TemplateZones& zones, TemplateZoneKind kind) {
  for (const TemplateZone& zone : zones) {
    if (zone.kind == kind) return zone.area;
  }
  ADD_FAILURE() << "no zone";
  return {};
}

TEST(TemplateZonesTest, NumberTenAtFullSize) {
  // 9.5 × 4.125 inches at 96 pixels: 912 × 396.
  const TemplateZones zones = TemplateZonesInPixels(QSize(912, 396), 96);
  EXPECT_EQ(std::string(zones[0].label), "[Return Address Area]");
  EXPECT_EQ(std::string(zones[1].label), "[Barcode Clear Zone]");
  EXPECT_EQ(std::string(zones[2].label), "[Address Area]");
  EXPECT_EQ(std::string(zones[3].label), "[FIM Area]");
  // H − p(2.75) = 132 is the lesser of it and H / 3 = 132.
  EXPECT_EQ(Zone(zones, TemplateZoneKind::kReturnAddress), QRectF(QPointF(1, 1), QPointF(456, 132)));
  EXPECT_EQ(Zone(zones, TemplateZoneKind::kBarcodeClear), QRectF(QPointF(528, 336), QPointF(864, 395)));
  // The address zone starts half an inch from the left.
  EXPECT_EQ(Zone(zones, TemplateZoneKind::kAddress), QRectF(QPointF(48, 132), QPointF(864, 336)));
  EXPECT_EQ(Zone(zones, TemplateZoneKind::kFim), QRectF(QPointF(624, 1), QPointF(720, 60)));
}

TEST(TemplateZonesTest, WideEnvelopesMeasureTheAddressZoneFromTheRight) {
  // #14, 11.5 inches: 9.75 inches from the right edge, that is 1.75 from the left.
  EXPECT_NEAR(Zone(TemplateZonesInInches(QSizeF(11.5, 5)), TemplateZoneKind::kAddress).left(), 1.75, 1e-9);
  EXPECT_NEAR(Zone(TemplateZonesInInches(QSizeF(10.375, 4.5)), TemplateZoneKind::kAddress).left(), 0.625, 1e-9);
  EXPECT_NEAR(Zone(TemplateZonesInInches(QSizeF(10, 7.04)), TemplateZoneKind::kAddress).left(), 0.5, 1e-9);
  // At 150 % the #14 is 1656 pixels wide; p(9.75) = 1404.
  EXPECT_EQ(Zone(TemplateZonesInPixels(QSize(1656, 720), 144), TemplateZoneKind::kAddress).left(), 252);
}

TEST(TemplateZonesTest, ShortEnvelopesKeepTheReturnZoneAboveTheAddressZone) {
  // 6 3/4: H − 2.75 = 0.875 is less than H / 3.
  const TemplateZones zones = TemplateZonesInInches(QSizeF(6.5, 3.625));
  EXPECT_NEAR(Zone(zones, TemplateZoneKind::kReturnAddress).bottom(), 0.875, 1e-9);
  EXPECT_LE(Zone(zones, TemplateZoneKind::kReturnAddress).bottom(), Zone(zones, TemplateZoneKind::kAddress).top());
  // At zoom the inch measures are whole pixels: p(0.625) at 50 % is 30.
  EXPECT_EQ(Zone(TemplateZonesInPixels(QSize(312, 174), 48), TemplateZoneKind::kFim).bottom(), 30);
}

TEST(PrintableAreaTest, InsideTheUnprintableStripsAtTheZoom) {
  const QMarginsF strips(0.25, 0.2, 0.25, 0.5);
  EXPECT_EQ(PrintableAreaInPixels(QSizeF(9.5, 4.125), strips, 96), QRect(QPoint(24, 19), QPoint(888, 348)));
  // Truncated, not rounded: 0.2 × 48 = 9.6 is 9.
  EXPECT_EQ(PrintableAreaInPixels(QSizeF(9.5, 4.125), strips, 48), QRect(QPoint(12, 9), QPoint(444, 174)));
  EXPECT_EQ(PrintableAreaInPixels(QSizeF(8.5, 11), QMarginsF(), 96), QRect(QPoint(0, 0), QPoint(816, 1056)));
}

}  // namespace
}  // namespace vellumo
