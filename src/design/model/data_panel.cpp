// Data pages with their drawing tools, and the label page's fitting to its stock.
#include "design/model/data_panel.h"

#include <map>

#include "design/model/design_units.h"
#include "design/model/fim_barcode.h"
#include "design/model/image_object.h"
#include "design/model/intelligent_mail_barcode.h"
#include "design/model/label_shapes.h"
#include "design/model/line_shape.h"
#include "design/model/postnet_barcode.h"

namespace vellumo::design {
namespace {

std::unique_ptr<TGGraphicControl> NewShape(TShapeType kind) {
  auto shape = std::make_unique<TGLabelShapes>();
  shape->Shape = kind;
  return shape;
}

// A barcode that reads the record's "ZIP" and "STREET".
template <typename Barcode>
std::unique_ptr<TGGraphicControl> ReadingAddress() {
  auto barcode = std::make_unique<Barcode>();
  barcode->Postal.zip_field = "ZIP";
  barcode->Postal.address_field = "STREET";
  return barcode;
}

std::map<TLPanelState, ObjectCreator>& RegisteredTools() {
  static std::map<TLPanelState, ObjectCreator> tools;
  return tools;
}

}  // namespace

void TGDataPanel::SetDisplayDataValues(bool display) {
  display_data_values_ = display;
  RefreshAllData();
}

void TGDataPanel::SetPanelState(TLPanelState state) {
  state_ = state;
  Pointing = state == TLPanelState::psPointing;
}

void TGDataPanel::RegisterTool(TLPanelState state, ObjectCreator creator) {
  RegisteredTools()[state] = std::move(creator);
}

std::unique_ptr<TGGraphicControl> TGDataPanel::ToolObject() const {
  const auto registered = RegisteredTools().find(state_);
  if (registered != RegisteredTools().end()) return registered->second();
  switch (state_) {
    case TLPanelState::psRectangle: return NewShape(TShapeType::stRectangle);
    case TLPanelState::psEllipse: return NewShape(TShapeType::stEllipse);
    case TLPanelState::psRoundRectangle: return NewShape(TShapeType::stRoundRect);
    case TLPanelState::psLine: {
      auto line = std::make_unique<TGLineShape>();
      line->LineStyle = TLineStyle::stVertical;
      return line;
    }
    case TLPanelState::psImage: return std::make_unique<TGImage>();
    case TLPanelState::psPostNetBarCode: return ReadingAddress<TGPostNetBarCode>();
    case TLPanelState::psIMBarCode: return ReadingAddress<TGIMBarCode>();
    case TLPanelState::psFIMBarCode: return std::make_unique<TGFIMBarCode>();
    default: return nullptr;
  }
}

void TGLabelPanel::FitToStock(const StockGeometry& stock) {
  TLabelShapeType shape = Shape;
  if (stock.shape == "RR") shape = TLabelShapeType::lsRoundRect;
  if (stock.shape == "SR") shape = TLabelShapeType::lsRectangle;
  if (stock.shape == "EL") shape = TLabelShapeType::lsEllipse;
  const bool shape_changed = shape != Shape;
  Shape = shape;
  const QSize size(UnitsFromInches(stock.label_width), UnitsFromInches(stock.label_height));
  if (size != Size()) {
    SetSize(size);
  } else if (shape_changed) {
    NotifyChanged();
  }
}

TGGraphicControl* TGDataPanel::CreateObjectInRect(const QRect& dragged) {
  std::unique_ptr<TGGraphicControl> object = ToolObject();
  if (!object) return nullptr;
  return PlaceDrawnObject(std::move(object), dragged);
}

}  // namespace vellumo::design
