// The default envelope design, laid out in the automation template's zones.
#include "envelopes/default_envelope_design.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "design/model/design_units.h"
#include "design/model/intelligent_mail_barcode.h"
#include "design/model/multi_line_label.h"
#include "design/model/envelope_overlays.h"
#include "envelopes/envelope_sizes.h"

namespace vellumo {
namespace {

using design::UnitsFromInches;

QRectF ZoneOf(const TemplateZones& zones, TemplateZoneKind kind) {
  for (const TemplateZone& zone : zones) {
    if (zone.kind == kind) return zone.area;
  }
  return {};
}

// `zone` shrunk by the inset on every side, at least one unit each way.
QRect Inside(const QRectF& zone) {
  const int inset = UnitsFromInches(kZoneInset);
  const int left = int(std::ceil(zone.left())) + inset;
  const int top = int(std::ceil(zone.top())) + inset;
  const int right = int(std::floor(zone.right())) - inset;
  const int bottom = int(std::floor(zone.bottom())) - inset;
  return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

// `size` centred in `zone`.
QRect Centred(const QRectF& zone, QSize size) {
  const int left = int(std::ceil(zone.left() + (zone.width() - size.width()) / 2));
  const int top = int(std::ceil(zone.top() + (zone.height() - size.height()) / 2));
  return QRect(QPoint(left, top), size);
}

template <typename Block>
std::unique_ptr<Block> TextBlock(const design::TGDataPanel& page) {
  auto block = std::make_unique<Block>();
  block->ShrinkToFit = true;
  if (page.Font) block->Font = *page.Font;
  return block;
}

}  // namespace

void FitPageToEnvelope(design::TGDataPanel& page, int number) {
  const EnvelopeSize* size = FindEnvelopeSize(number);
  if (size == nullptr) return;
  const QSize units(UnitsFromInches(size->design.width()), UnitsFromInches(size->design.height()));
  if (page.Size() == units) return;
  page.SetSize(units);
  page.ClampObjects();
}

void BuildDefaultEnvelopeDesign(design::TGDataPanel& page, int number) {
  page.ClearObjects();
  FitPageToEnvelope(page, number);
  const TemplateZones zones = TemplateZonesInPixels(page.Size(), design::kScreenPpi);

  auto sender = TextBlock<design::TGMultiLineLabel>(page);
  sender->Items.assign(std::begin(kReturnAddressLines), std::end(kReturnAddressLines));
  page.PlaceObject(std::move(sender), QRect())->SetBounds(Inside(ZoneOf(zones, TemplateZoneKind::kReturnAddress)));

  auto address = TextBlock<design::TGDMultiLineAddressLabel>(page);
  address->Options.UseTitle = false;
  address->Options.UsePhone = false;
  QRect address_area = Inside(ZoneOf(zones, TemplateZoneKind::kAddress));
  const int widest = UnitsFromInches(kAddressBlockWidth);
  if (address_area.width() > widest) {
    address_area.translate((address_area.width() - widest) / 2, 0);
    address_area.setWidth(widest);
  }
  page.PlaceObject(std::move(address), QRect())->SetBounds(address_area);

  auto barcode = std::make_unique<design::TGIMBarCode>();
  barcode->Postal.zip_field = "ZIP";
  barcode->Postal.address_field = "STREET";
  const QSize bars = barcode->Bounds().size();
  page.PlaceObject(std::move(barcode), QRect())->SetBounds(Centred(ZoneOf(zones, TemplateZoneKind::kBarcodeClear), bars));
  page.RefreshAllData();
}

}  // namespace vellumo
