// The envelope page: what its drawing tools make, and the two guides it
// draws over the design on screen (where, at which zoom, never on paper).
#include "design/model/envelope_panel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "design/model/multi_line_label.h"
#include "design/model/postnet_barcode.h"
#include "design/model/text_label.h"
#include "xbase/env.h"

namespace vellumo::design {
namespace {

QRectF Zone(const TemplateZones& zones, TemplateZoneKind kind) {
  for (const TemplateZone& zone : zones) {
    if (zone.kind == kind) return zone.area;
  }
  ADD_FAILURE() << "no such zone";
  return {};
}

class EnvelopePanelTest : public ::testing::Test {
 protected:
  EnvelopePanelTest() { page_.SetSize(QSize(912, 396)); }  // #10: 9.5 × 4.125 inches

  TGGraphicControl* Draw(TLPanelState tool, QRect dragged = QRect(20, 20, 80, 30)) {
    page_.SetPanelState(tool);
    return page_.CreateObjectInRect(dragged);
  }
  QImage Painted() const {
    QImage image(int(page_.Size().width() * page_.Zoom()) + 1, int(page_.Size().height() * page_.Zoom()) + 1,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    page_.Paint(painter);
    return image;
  }

  std::unique_ptr<xbase::Env> env_ = xbase::NewMemEnv();
  TEnvelopePanel page_{"/prog", env_.get()};
};

TEST_F(EnvelopePanelTest, IsAnEnvelopePage) { EXPECT_EQ(page_.Kind(), PageKind::kEnvelope); }

TEST_F(EnvelopePanelTest, EachToolDrawsItsObject) {
  const std::pair<TLPanelState, std::string_view> tools[] = {
      {TLPanelState::psLabel, "TGPLabel"},
      {TLPanelState::psDataLabel, "TGPDLabel"},
      {TLPanelState::psMultiLineLabel, "TGMultiLineLabel"},
      {TLPanelState::psAddressLabel, "TGDMultiLineAddressLabel"},
      {TLPanelState::psRectangle, "TGLabelShapes"},
      {TLPanelState::psEllipse, "TGLabelShapes"},
      {TLPanelState::psRoundRectangle, "TGLabelShapes"},
      {TLPanelState::psLine, "TGLineShape"},
      {TLPanelState::psImage, "TGImage"},
      {TLPanelState::psPostNetBarCode, "TGPostNetBarCode"},
      {TLPanelState::psFIMBarCode, "TGFIMBarCode"},
      {TLPanelState::psIMBarCode, "TGIMBarCode"},
  };
  for (const auto& [tool, class_name] : tools) {
    TGGraphicControl* made = Draw(tool);
    ASSERT_NE(made, nullptr) << class_name;
    EXPECT_EQ(made->ClassName(), class_name);
    EXPECT_FALSE(page_.Pointing);
  }
  EXPECT_EQ(page_.Objects().size(), std::size(tools));
}

TEST_F(EnvelopePanelTest, ToolObjectsStartAsTheDesignWindowPromises) {
  EXPECT_EQ(static_cast<TGPLabel*>(Draw(TLPanelState::psLabel))->Caption, "<text>");
  EXPECT_EQ(static_cast<TGPDLabel*>(Draw(TLPanelState::psDataLabel))->DataFieldName, "<field>");
  auto* postnet = static_cast<TGPostNetBarCode*>(Draw(TLPanelState::psPostNetBarCode));
  EXPECT_EQ(postnet->Postal.zip_field, "ZIP");
  EXPECT_EQ(postnet->Postal.address_field, "STREET");
}

TEST_F(EnvelopePanelTest, SmallDragsAreWidenedTo50By15) {
  EXPECT_EQ(Draw(TLPanelState::psRectangle, QRect(30, 40, 10, 5))->Bounds(), QRect(30, 40, 50, 15));
  // A text grows on from there to hold its line.
  TGGraphicControl* text = Draw(TLPanelState::psLabel, QRect(30, 40, 10, 5));
  EXPECT_GE(text->Width(), 50);
  EXPECT_GE(text->Height(), 15);
  // Wide enough drags are kept.
  EXPECT_EQ(Draw(TLPanelState::psRectangle, QRect(30, 40, 25, 16))->Bounds(), QRect(30, 40, 25, 16));
}

TEST_F(EnvelopePanelTest, TemplateZonesFollowTheZoom) {
  EXPECT_EQ(Zone(page_.TemplateZonesOnScreen(), TemplateZoneKind::kAddress).left(), 48);  // half an inch
  page_.SetZoom(1.5f);
  EXPECT_EQ(Zone(page_.TemplateZonesOnScreen(), TemplateZoneKind::kAddress).left(), 72);
  EXPECT_EQ(Zone(page_.TemplateZonesOnScreen(), TemplateZoneKind::kBarcodeClear).bottom(), 396 * 1.5 - 1);
}

TEST_F(EnvelopePanelTest, WideEnvelopesPlaceTheAddressZoneFromTheRightEdge) {
  page_.SetSize(QSize(1104, 480));  // #14: 11.5 × 5 inches
  EXPECT_EQ(1104 - Zone(page_.TemplateZonesOnScreen(), TemplateZoneKind::kAddress).left(), 9.75 * 96);
  page_.SetZoom(0.5f);
  EXPECT_EQ(552 - Zone(page_.TemplateZonesOnScreen(), TemplateZoneKind::kAddress).left(), 9.75 * 48);
}

TEST_F(EnvelopePanelTest, PrintableAreaLiesInsideTheMarginsAtTheZoom) {
  EXPECT_TRUE(page_.PrintableAreaOnScreen().isNull());
  page_.SetPrinterPage(QSizeF(8.5, 11), QMarginsF(0.25, 0.2, 0.25, 0.5));
  EXPECT_EQ(page_.PrintableAreaOnScreen(), QRect(QPoint(24, 19), QPoint(792, 1008)));
  page_.SetZoom(0.5f);
  EXPECT_EQ(page_.PrintableAreaOnScreen(), QRect(QPoint(12, 9), QPoint(396, 504)));
}

TEST_F(EnvelopePanelTest, GuidesAreDrawnOnScreenOnlyWhenOnAndNeverWhilePrinting) {
  const QPoint in_return_zone(200, 60);
  page_.SetPrinterPage(QSizeF(9.5, 4.125), QMarginsF(0.25, 0.25, 0.25, 0.25));
  EXPECT_EQ(Painted().pixelColor(in_return_zone), QColor(Qt::white));

  page_.ShowTemplate = true;
  const QColor tint = Painted().pixelColor(in_return_zone);
  EXPECT_NE(tint, QColor(Qt::white));
  EXPECT_GT(tint.red(), 239);
  EXPECT_EQ(tint.red(), tint.blue()) << "a light grey";

  page_.ShowTemplate = false;
  page_.ShowPrintableArea = true;
  const QImage margins = Painted();
  int red = 0;
  for (int x = 100; x < 110; ++x) red += margins.pixelColor(x, 24) == QColor(Qt::red) ? 1 : 0;
  EXPECT_GT(red, 0) << "the dotted line runs along the top margin";
  EXPECT_LT(red, 10) << "and is dotted";
  EXPECT_EQ(margins.pixelColor(100, 60), QColor(Qt::white)) << "without fill";

  page_.ShowTemplate = true;
  page_.Printing = true;
  const QImage printing = Painted();
  EXPECT_EQ(printing.pixelColor(in_return_zone), QColor(Qt::white));
  EXPECT_NE(printing.pixelColor(100, 24), QColor(Qt::red));
}

TEST_F(EnvelopePanelTest, TheTemplateIsDrawnOverTheObjectsAndLetsThemShowThrough) {
  auto* box = static_cast<TGGraphicControl*>(Draw(TLPanelState::psRectangle, QRect(150, 40, 100, 60)));
  ASSERT_NE(box, nullptr);
  const QPoint edge(150, 70);
  const int dark = Painted().pixelColor(edge).lightness();
  ASSERT_LT(dark, 128) << "the rectangle's left edge";
  page_.ShowTemplate = true;
  const QImage guided = Painted();
  EXPECT_GT(guided.pixelColor(edge).lightness(), dark) << "tinted by the zone drawn over it";
  EXPECT_LT(guided.pixelColor(edge).lightness(), 128) << "and still seen";
}

}  // namespace
}  // namespace vellumo::design
