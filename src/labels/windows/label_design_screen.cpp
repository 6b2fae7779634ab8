// The label design window: its controls and what each does to the page.
#include "labels/windows/label_design_screen.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/messages.h"
#include "core/text_codec.h"
#include "design/toolbar/design_tool_bar.h"
#include "labels/stock/stock_art.h"
#include "labels/stock/user_stock_form.h"
#include "labels/windows/label_design_rules.h"
#include "labels/windows/label_edit.h"
#include "labels/windows/label_font_settings.h"
#include "labels/windows/select_label.h"

namespace vellumo {
namespace {

using design::DesignIcon;
using design::TLPanelState;

const QString kWindowClass = QStringLiteral("TLabelDesignScreen");
const QString kUserLayoutCaption = QStringLiteral("User Defined Label Layout");
const QString kNewSetupMessage = QStringLiteral(
    "A new label has been created using the Avery 5160\rformat. To change to another label format, click on\r"
    "the Change Layout button.\r\rA Database Mailing Address object has already been \radded to the label.\r\r"
    "For additional assistance, click the Help button");
// The new set-up's address block keeps this far from the label's edges.
constexpr int kAddressInset = 5;

constexpr TLPanelState kTools[] = {
    TLPanelState::psPointing,       TLPanelState::psLabel,          TLPanelState::psMultiLineLabel,
    TLPanelState::psCounterLabel,   TLPanelState::psSymbolLabel,    TLPanelState::psRectangle,
    TLPanelState::psEllipse,        TLPanelState::psRoundRectangle, TLPanelState::psLine,
    TLPanelState::psImage,          TLPanelState::psPostNetBarCode, TLPanelState::psIMBarCode,
    TLPanelState::psDataLabel,      TLPanelState::psMultiLineDataLabel, TLPanelState::psAddressLabel,
};

void Tell(const QString& text) { ShowInformation(MessageLines(text)); }

}  // namespace

TLabelDesignScreen::Dialogs TLabelDesignScreen::StandardDialogs() {
  Dialogs dialogs;
  static_cast<DesignObjectDialogs&>(dialogs) = StandardDesignObjectDialogs();
  dialogs.choose_layout = &TChooseLabelLayout::Ask;
  dialogs.pick_stock = &TSelectLabel::Pick;
  dialogs.edit_stock = &TLabelEdit::Edit;
  return dialogs;
}

TLabelDesignScreen::TLabelDesignScreen(design::TGLabelPanel* page, const Stock& stock, const QString& description,
                                       bool new_setup, LabelRecordNavigator* records, QWidget* parent,
                                       Dialogs dialogs)
    : QDialog(parent),
      page_(page),
      stock_(stock),
      description_(KeptDescription(description)),
      new_setup_(new_setup),
      dialogs_(std::move(dialogs)) {
  setWindowTitle(QStringLiteral("Label Design Screen"));
  setSizeGripEnabled(true);

  controls_ = std::make_unique<DesignWindowControls>(
      this, page_, kTools, records, dialogs_, ReadLabelDefaultFont(), kWindowClass,
      [this](design::TDesignToolBar& tools) { show_art_ = tools.AddToggle(QStringLiteral("Show art"), DesignIcon::kArt); });
  connect(show_art_, &QAction::toggled, this, [this] { DrawArt(); });
  controls_->ToolRefusal = [this](TLPanelState tool) {
    return NarrowLabelRefusal(tool, stock_.geometry.label_width);
  };
  controls_->FontChosen = &WriteLabelDefaultFont;

  description_edit_ = controls_->AddDescription(description_, kDescriptionTyped, [this](const QString& text) {
    description_ = KeptDescription(text);
  });
  controls_->TopRow()->addSpacing(12);
  controls_->TopRow()->addWidget(new QLabel(QStringLiteral("Layout:")));
  template_type_ = new QLabel;
  template_type_->setObjectName(QStringLiteral("TemplateType"));
  controls_->TopRow()->addWidget(template_type_, 1);
  const DesignWindowControls::WindowButtons buttons =
      controls_->AddWindowButtons(QStringLiteral("Change Layout"), kHelpContext);
  cancel_ = buttons.cancel;
  change_layout_ = buttons.change;
  help_ = buttons.help;
  controls_->LayOut();
  connect(change_layout_, &QPushButton::clicked, this, [this] { ChangeLayout(); });
}

TLabelDesignScreen::~TLabelDesignScreen() {
  controls_.reset();
  page_->Art = QImage();
}

void TLabelDesignScreen::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!controls_->Reporting()) FirstActivation();
}

void TLabelDesignScreen::FirstActivation() {
  controls_->RestorePlacement();
  FitPage();
  ShowTemplateType();
  EnableArt();
  controls_->ReportChanges();  // from now on changes show "Save"
  if (new_setup_) AddNewAddressBlock();
  controls_->MarkUndoStart();
}

void TLabelDesignScreen::AddNewAddressBlock() {
  const QSize size = page_->Size();
  page_->SetPanelState(TLPanelState::psAddressLabel);
  page_->CreateObjectInRect(
      QRect(kAddressInset, kAddressInset, size.width() - 2 * kAddressInset, size.height() - 2 * kAddressInset));
  controls_->BackToSelection();
  page_->SelectAll();
  controls_->Repaint();
  Tell(kNewSetupMessage);
}

void TLabelDesignScreen::FitPage() {
  page_->FitToStock(stock_.geometry);
  controls_->PageResized();
}

void TLabelDesignScreen::ShowTemplateType() { template_type_->setText(TemplateTypeText(stock_)); }

void TLabelDesignScreen::EnableArt() {
  const bool has_art = !stock_.art.empty();
  const QSignalBlocker quiet(show_art_);
  show_art_->setEnabled(has_art);
  show_art_->setChecked(has_art);
  DrawArt();
}

void TLabelDesignScreen::DrawArt() {
  if (show_art_->isChecked() && !stock_.art.empty()) {
    page_->Art = DrawStockArt(stock_.geometry, stock_.art);
  } else {
    page_->Art = QImage();
  }
  controls_->Repaint();
}

void TLabelDesignScreen::ChangeLayout() {
  const bool art_was_down = show_art_->isChecked();
  switch (dialogs_.choose_layout(this)) {
    case LabelLayoutChoice::kCancelled: return;
    case LabelLayoutChoice::kFromCatalogue: {
      const PickerStart start{FromTable(stock_.description), FromTable(stock_.printer), FromTable(stock_.maker),
                              FromTable(stock_.product_type), false};
      const std::optional<Stock> chosen = dialogs_.pick_stock(start, this);
      if (!chosen) return;
      stock_ = *chosen;
      FitPage();
      EnableArt();
      break;
    }
    case LabelLayoutChoice::kUserDefined: {
      const std::optional<StockGeometry> entered = dialogs_.edit_stock(stock_.geometry, kUserLayoutCaption, this);
      if (!entered) return;
      stock_ = UserDefinedStock(*entered);
      FitPage();
      EnableArt();
      break;
    }
  }
  controls_->ShowSave();
  page_->ClampObjects();
  if (art_was_down && show_art_->isEnabled()) {
    const QSignalBlocker quiet(show_art_);
    show_art_->setChecked(true);
    DrawArt();
  }
  ShowTemplateType();
  RemoveBarcodesTooWide(*page_, stock_.geometry.label_width);
  controls_->PageResized();
}

}  // namespace vellumo
