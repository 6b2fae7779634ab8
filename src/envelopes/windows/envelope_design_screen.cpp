// The envelope design window: its own controls and what each does.
#include "envelopes/windows/envelope_design_screen.h"

#include <QAction>
#include <QPushButton>

#include "design/toolbar/design_tool_bar.h"
#include "envelopes/default_envelope_design.h"
#include "envelopes/envelope_sizes.h"
#include "envelopes/windows/choose_envelope_layout.h"
#include "labels/windows/label_design_rules.h"
#include "labels/windows/label_font_settings.h"

namespace vellumo {
namespace {

using design::DesignIcon;
using design::TLPanelState;

const QString kWindowClass = QStringLiteral("TEnvelopeDesignScreen");

// The tools of the objects an envelope holds.
constexpr TLPanelState kTools[] = {
    TLPanelState::psPointing,     TLPanelState::psLabel,          TLPanelState::psDataLabel,
    TLPanelState::psMultiLineLabel, TLPanelState::psAddressLabel, TLPanelState::psRectangle,
    TLPanelState::psEllipse,      TLPanelState::psRoundRectangle, TLPanelState::psLine,
    TLPanelState::psImage,        TLPanelState::psPostNetBarCode, TLPanelState::psFIMBarCode,
    TLPanelState::psIMBarCode,
};

// A hint as a tool tip shows it: each "\r" a line break.
QString Hint(const char* hint) { return QString::fromLatin1(hint).replace(QLatin1Char('\r'), QLatin1Char('\n')); }

}  // namespace

TEnvelopeDesignScreen::Dialogs TEnvelopeDesignScreen::StandardDialogs() {
  Dialogs dialogs;
  static_cast<DesignObjectDialogs&>(dialogs) = StandardDesignObjectDialogs();
  dialogs.choose_size = &TChooseEnvelopeLayout::Ask;
  return dialogs;
}

TEnvelopeDesignScreen::TEnvelopeDesignScreen(design::TEnvelopePanel* page, const QString& description, int number,
                                             LabelRecordNavigator* records, QWidget* parent, Dialogs dialogs)
    : QDialog(parent),
      page_(page),
      description_(KeptDescription(description)),
      // A size no envelope has would leave no page to design on, and Save
      // would then drop every object: such a set-up gets the default size.
      number_(FindEnvelopeSize(number) != nullptr ? number : kDefaultEnvelopeNumber),
      dialogs_(std::move(dialogs)) {
  setWindowTitle(QStringLiteral("Envelope Design Screen"));
  setSizeGripEnabled(true);
  // Sized before the view is built on it; the caller's loading is no change.
  FitPageToEnvelope(*page_, number_);

  controls_ = std::make_unique<DesignWindowControls>(
      this, page_, kTools, records, dialogs_, ReadLabelDefaultFont(), kWindowClass,
      [this](design::TDesignToolBar& tools) {
        show_template_ = tools.AddToggle(Hint(kShowTemplateHint), DesignIcon::kTemplate, page_->ShowTemplate);
        show_margins_ = tools.AddToggle(Hint(kShowMarginsHint), DesignIcon::kMargins, page_->ShowPrintableArea);
      });
  connect(show_template_, &QAction::toggled, this, [this](bool on) {
    page_->ShowTemplate = on;
    controls_->Repaint();
  });
  connect(show_margins_, &QAction::toggled, this, [this](bool on) {
    page_->ShowPrintableArea = on;
    controls_->Repaint();
  });

  description_edit_ = controls_->AddDescription(description_, kDescriptionKept, [this](const QString& text) {
    description_ = KeptDescription(text);
  });
  const DesignWindowControls::WindowButtons buttons =
      controls_->AddWindowButtons(QStringLiteral("Change Size"), kHelpContext);
  cancel_ = buttons.cancel;
  change_size_ = buttons.change;
  help_ = buttons.help;
  controls_->LayOut();
  connect(change_size_, &QPushButton::clicked, this, [this] { ChangeSize(); });
}

TEnvelopeDesignScreen::~TEnvelopeDesignScreen() = default;

void TEnvelopeDesignScreen::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (controls_->Reporting()) return;
  controls_->RestorePlacement();
  controls_->ReportChanges();  // from now on changes show "Save"
  controls_->MarkUndoStart();
}

void TEnvelopeDesignScreen::FitPage() {
  FitPageToEnvelope(*page_, number_);
  controls_->PageResized();
}

void TEnvelopeDesignScreen::ChangeSize() {
  const std::optional<int> chosen = dialogs_.choose_size(number_, this);
  if (!chosen || *chosen == number_) return;
  number_ = *chosen;
  FitPage();
  controls_->ShowSave();
}

}  // namespace vellumo
