// TEnvelopePanel: the envelope page. A data page whose drawing tools make
// the objects an envelope holds, with two guides drawn over the design on
// screen (never printed): the zones of the postal automation template and
// the part of the printer's page it can print on.
#pragma once

#include <QMarginsF>
#include <QRect>
#include <QSizeF>

#include "design/model/data_panel.h"
#include "design/model/envelope_overlays.h"

namespace vellumo::design {

class TEnvelopePanel : public TGDataPanel {
 public:
  explicit TEnvelopePanel(std::string work_directory, xbase::Env* env = xbase::Env::Default())
      : TGDataPanel(PageKind::kEnvelope, std::move(work_directory), env) {}

  // The printer's page and its unprintable margins, in inches.
  void SetPrinterPage(QSizeF page_inches, const QMarginsF& unprintable_inches);

  // The guides; both off at first. Turning one on or off changes no design.
  bool ShowTemplate = false;
  bool ShowPrintableArea = false;

  // The template's zones in view pixels at the current zoom.
  [[nodiscard]] TemplateZones TemplateZonesOnScreen() const;
  // The printable part of the printer's page in view pixels at the current
  // zoom; empty when no page was given.
  [[nodiscard]] QRect PrintableAreaOnScreen() const;

  void PaintOverlays(QPainter& painter) const override;

 private:
  [[nodiscard]] double PixelsPerInch() const;
  void PaintTemplate(QPainter& painter) const;

  QSizeF page_inches_;
  QMarginsF unprintable_inches_;
};

}  // namespace vellumo::design
