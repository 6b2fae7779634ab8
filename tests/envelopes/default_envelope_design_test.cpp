// The design a new envelope set-up starts with: on every US size of the
// list its objects lie inside their automation-template zones.
#include "envelopes/default_envelope_design.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "design/model/intelligent_mail_barcode.h"
#include "design/model/multi_line_label.h"
#include "design/model/envelope_overlays.h"
#include "envelopes/envelope_sizes.h"

namespace vellumo {
namespace {

using design::TGGraphicControl;

bool Within(const TGGraphicControl& object, const QRectF& zone) {
  return object.Left() >= zone.left() && object.Top() >= zone.top() && object.Right() <= zone.right() &&
         object.Bottom() <= zone.bottom() && object.Width() > 0 && object.Height() > 0;
}

QRectF Zone(const TemplateZones& zones, TemplateZoneKind kind) {
  for (const TemplateZone& zone : zones) {
    if (zone.kind == kind) return zone.area;
  }
  return {};
}

class DefaultEnvelopeDesignTest : public ::testing::Test {
 protected:
  QTemporaryDir dir_;  // the page's work folder, made before the page
  design::TGDataPanel page_{design::PageKind::kEnvelope, dir_.path().toStdString()};
};

TEST_F(DefaultEnvelopeDesignTest, ObjectsLieInTheirZonesOnEveryUsSize) {
  for (const EnvelopeSize& size : EnvelopeSizes()) {
    if (std::string(size.entry).find("inches") == std::string::npos) continue;
    SCOPED_TRACE(size.entry);
    BuildDefaultEnvelopeDesign(page_, size.number);
    EXPECT_EQ(page_.Size(), QSize(int(std::lround(size.design.width() * 96)), int(std::lround(size.design.height() * 96))));
    const TemplateZones zones = TemplateZonesInPixels(page_.Size(), 96);
    ASSERT_EQ(page_.Objects().size(), 3u);
    int sender = 0, address = 0, barcode = 0;
    for (const auto& object : page_.Objects()) {
      if (dynamic_cast<const design::TGMultiLineLabel*>(object.get()) != nullptr) {
        ++sender;
        EXPECT_TRUE(Within(*object, Zone(zones, TemplateZoneKind::kReturnAddress)));
      } else if (dynamic_cast<const design::TGDMultiLineAddressLabel*>(object.get()) != nullptr) {
        ++address;
        EXPECT_TRUE(Within(*object, Zone(zones, TemplateZoneKind::kAddress)));
        EXPECT_LE(object->Width(), 4 * 96);
      } else if (const auto* bars = dynamic_cast<const design::TGIMBarCode*>(object.get())) {
        ++barcode;
        EXPECT_TRUE(Within(*object, Zone(zones, TemplateZoneKind::kBarcodeClear)));
        EXPECT_EQ(bars->Postal.zip_field, "ZIP");
        EXPECT_EQ(bars->Postal.address_field, "STREET");
      }
    }
    EXPECT_EQ(sender, 1);
    EXPECT_EQ(address, 1);
    EXPECT_EQ(barcode, 1);
  }
}

TEST_F(DefaultEnvelopeDesignTest, ReturnAddressIsEditableTextAndTheBlockShrinksToFit) {
  BuildDefaultEnvelopeDesign(page_, 20);
  const auto* sender = dynamic_cast<const design::TGMultiLineLabel*>(page_.Objects()[0].get());
  ASSERT_NE(sender, nullptr);
  EXPECT_EQ(sender->Items, (std::vector<std::string>{"Your Name", "Street Address", "City, State ZIP"}));
  EXPECT_TRUE(sender->ShrinkToFit);
  const auto* address = dynamic_cast<const design::TGDMultiLineAddressLabel*>(page_.Objects()[1].get());
  ASSERT_NE(address, nullptr);
  EXPECT_TRUE(address->ShrinkToFit);
  EXPECT_FALSE(address->Options.UsePhone);
}

TEST_F(DefaultEnvelopeDesignTest, ResizingPullsObjectsBackInside) {
  BuildDefaultEnvelopeDesign(page_, 23);  // #14, 11.5 × 5
  FitPageToEnvelope(page_, 37);           // Monarch, 7.5 × 3.875
  EXPECT_EQ(page_.Size(), QSize(720, 372));
  // Every object starts on the page again (the page's own rule: at least
  // 20 units of it across and 10 down are left on the page).
  int moved = 0;
  for (const auto& object : page_.Objects()) {
    EXPECT_LE(object->Left(), 700);
    EXPECT_LE(object->Top(), 362);
    if (object->Left() == 700 || object->Top() == 362) ++moved;
  }
  EXPECT_GT(moved, 0);  // the #14's barcode was right of the Monarch's edge
  // A C4 set-up gets a 12.96 × 9.16 inch surface; an unknown size changes nothing.
  FitPageToEnvelope(page_, 30);
  EXPECT_EQ(page_.Size(), QSize(1244, 879));
  FitPageToEnvelope(page_, 99);
  EXPECT_EQ(page_.Size(), QSize(1244, 879));
}

}  // namespace
}  // namespace vellumo
