// The controls every design window shares, and what each does to the page.
#include "labels/windows/design_window_controls.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/windows/help.h"
#include "core/windows/window_placement_ops.h"
#include "design/editor/editable_page.h"
#include "design/model/intelligent_mail_barcode.h"
#include "design/model/mailer_identifiers.h"
#include "design/model/multi_line_label.h"
#include "design/model/symbol_label.h"
#include "design/model/text_font.h"
#include "design/model/text_label.h"
#include "design/toolbar/design_tool_bar.h"
#include "design/view/page_view.h"
#include "design/windows/field_selection_box.h"
#include "design/windows/get_label_text.h"
#include "design/windows/multi_line_text_editor.h"
#include "design/windows/screen_font.h"
#include "design/windows/symbol_selector.h"
#include "labels/windows/label_design_rules.h"

namespace vellumo {
namespace {

using design::DesignIcon;
using design::TLPanelState;

constexpr DesignTool kTools[] = {
    {TLPanelState::psPointing, "Selection tool", DesignIcon::kArrow},
    {TLPanelState::psLabel, "Text tool", DesignIcon::kText},
    {TLPanelState::psMultiLineLabel, "Multi-line text tool", DesignIcon::kMultiLineText},
    {TLPanelState::psCounterLabel, "Counter tool", DesignIcon::kCounter},
    {TLPanelState::psSymbolLabel, "Symbol tool", DesignIcon::kSymbol},
    {TLPanelState::psRectangle, "Rectangle tool", DesignIcon::kRectangle},
    {TLPanelState::psEllipse, "Ellipse tool", DesignIcon::kEllipse},
    {TLPanelState::psRoundRectangle, "Round Rectangle tool", DesignIcon::kRoundRect},
    {TLPanelState::psLine, "Line Tool", DesignIcon::kLine},
    {TLPanelState::psImage, "Clip Art Tool", DesignIcon::kPicture},
    {TLPanelState::psPostNetBarCode, "Postnet Barcode tool", DesignIcon::kPostnet},
    {TLPanelState::psFIMBarCode, "FIM Barcode tool", DesignIcon::kFim},
    {TLPanelState::psIMBarCode, "Intelligent Mail Barcode tool", DesignIcon::kIntelligentMail},
    {TLPanelState::psDataLabel, "Database Field tool", DesignIcon::kField},
    {TLPanelState::psMultiLineDataLabel, "Database Memo Field tool", DesignIcon::kMemo},
    {TLPanelState::psAddressLabel, "Database Mailing Address tool", DesignIcon::kAddress},
};

// Sets a flag for the life of the scope.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = before_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool before_;
};

}  // namespace

const DesignTool& DesignToolOf(TLPanelState state) {
  for (const DesignTool& tool : kTools) {
    if (tool.state == state) return tool;
  }
  return kTools[0];
}

DesignObjectDialogs StandardDesignObjectDialogs() {
  DesignObjectDialogs dialogs;
  dialogs.text = [](design::TGPLabel& label, QWidget* parent) { return design::TGetLabelText::Edit(label, parent); };
  dialogs.symbol = [](design::TGSymbolLabel& symbol, QWidget* parent) {
    return design::TGetSymbol::Edit(symbol, parent);
  };
  dialogs.field = [](design::TGPDLabel& field, const std::vector<xbase::FieldDef>& fields, QWidget* parent) {
    return design::TFieldSelectionBox::Edit(field, fields, parent);
  };
  dialogs.multi_line = [](design::TGMultiLineLabel& text, QWidget* parent) {
    return design::TMultiLineTextEditor::Edit(text, parent);
  };
  dialogs.choose_font = [](const QFont& current, QWidget* parent) -> std::optional<QFont> {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, current, parent);
    if (!ok) return std::nullopt;
    return chosen;
  };
  return dialogs;
}

DesignWindowControls::DesignWindowControls(QDialog* window, design::TGDataPanel* page,
                                           std::span<const TLPanelState> tools, LabelRecordNavigator* records,
                                           DesignObjectDialogs dialogs, const QFont& font,
                                           const QString& window_class,
                                           const std::function<void(design::TDesignToolBar&)>& window_toggles)
    : window_(window),
      page_(page),
      records_(records),
      dialogs_(std::move(dialogs)),
      font_(font),
      window_class_(window_class) {
  page_->Pointing = true;
  page_->DrawOutline = true;
  page_->GridSize = design::TGridSize::gs4x4;
  page_->ShowGrid = false;
  page_->SnapToGrid = false;
  page_->SetPanelState(TLPanelState::psPointing);
  page_->Font = design::StoredFontOf(font_, design::DefaultTextFont());
  if (records_) page_->SetRecord(&records_->Record());
  page_->SetDisplayDataValues(true);
  // Set before the editing hooks in behind them.
  page_->LabelChangedEvent = [this] { PageChanged(); };
  page_->DroppedObjectEvent = [this](const QRect&) { ObjectDropped(); };

  tools_ = new design::TDesignToolBar;
  BuildToolBar(tools, window_toggles);

  view_ = new design::TPageView(page_);
  QPalette white = view_->palette();
  white.setColor(QPalette::Base, Qt::white);
  white.setColor(QPalette::Window, Qt::white);
  view_->setPalette(white);
  view_->setBackgroundRole(QPalette::Base);
  view_->setAutoFillBackground(true);
  view_->Surface()->setMouseTracking(true);
  view_->Surface()->setFocusPolicy(Qt::StrongFocus);
  view_->Surface()->installEventFilter(this);
  view_->setMinimumSize(320, 160);
  editable_ = new design::TEditablePage(view_, window_);
  if (records_) editable_->SetTableFields(records_->Fields());
  QAction* undo = editable_->History().UndoAction();
  QAction* redo = editable_->History().RedoAction();
  undo->setIcon(design::DesignToolIcon(DesignIcon::kUndo));
  redo->setIcon(design::DesignToolIcon(DesignIcon::kRedo));
  QAction* first = tools_->actions().value(0);
  tools_->insertActions(first, {undo, redo});
  tools_->insertSeparator(first);

  BuildRows();
  connect(save_, &QPushButton::clicked, this, [this] { Save(); });
  connect(window_, &QDialog::finished, this, [this] { SaveWindowPlacement(window_, window_class_); });
  qApp->installEventFilter(this);
}

DesignWindowControls::~DesignWindowControls() {
  qApp->removeEventFilter(this);
  // The history hands the page back the handlers it found, which call
  // into these controls: it goes first, and the handlers are cleared after.
  delete editable_;
  page_->LabelChangedEvent = nullptr;
  page_->DroppedObjectEvent = nullptr;
  if (records_) page_->SetRecord(nullptr);
}

void DesignWindowControls::BuildToolBar(std::span<const TLPanelState> tools,
                                        const std::function<void(design::TDesignToolBar&)>& window_toggles) {
  for (const TLPanelState state : tools) {
    const DesignTool& tool = DesignToolOf(state);
    tools_->AddTool(int(tool.state), QString::fromLatin1(tool.hint), tool.icon);
  }
  tools_->ToolPicked = [this](int id) { ChooseTool(TLPanelState(id)); };
  tools_->addSeparator();
  show_grid_ = tools_->AddToggle(QStringLiteral("Show grid"), DesignIcon::kGrid);
  snap_to_grid_ = tools_->AddToggle(QStringLiteral("Snap to Grid"), DesignIcon::kSnap);
  if (window_toggles) window_toggles(*tools_);
  field_names_ = tools_->AddToggle(QStringLiteral("Toggle display of field names or field values"),
                                   DesignIcon::kFieldNames);
  connect(show_grid_, &QAction::toggled, this, [this](bool on) {
    page_->ShowGrid = on;
    Repaint();
  });
  connect(snap_to_grid_, &QAction::toggled, this, [this](bool on) { page_->SnapToGrid = on; });
  connect(field_names_, &QAction::toggled, this, [this](bool names) {
    Quietly([&] { page_->SetDisplayDataValues(!names); });
    Repaint();
  });
  tools_->addSeparator();
  BuildZoom();
}

void DesignWindowControls::BuildZoom() {
  const QString zoom_hint =
      QStringLiteral("Press plus (+) or minus (-) to \rincrease or decrease the zoom percentage").replace('\r', '\n');
  zoom_up_ = new QToolButton;
  zoom_up_->setArrowType(Qt::UpArrow);
  zoom_down_ = new QToolButton;
  zoom_down_->setArrowType(Qt::DownArrow);
  for (QToolButton* button : {zoom_up_, zoom_down_}) {
    button->setToolTip(zoom_hint);
    button->setAutoRaise(true);
    tools_->addWidget(button);
  }
  zoom_caption_ = new QLabel(ZoomCaption(page_->Zoom()));
  zoom_caption_->setObjectName(QStringLiteral("ZoomCaption"));
  zoom_caption_->setToolTip(zoom_hint);
  zoom_caption_->setMinimumWidth(zoom_caption_->fontMetrics().horizontalAdvance(QStringLiteral("150%")) + 6);
  tools_->addWidget(zoom_caption_);
  connect(zoom_up_, &QToolButton::clicked, this, [this] { StepZoom(true); });
  connect(zoom_down_, &QToolButton::clicked, this, [this] { StepZoom(false); });
}

void DesignWindowControls::BuildRows() {
  top_row_ = new QHBoxLayout;
  readout_row_ = new QHBoxLayout;
  font_button_ = new QPushButton(DefaultFontText(font_));
  font_button_->setAutoDefault(false);
  coordinate_left_ = new QLabel(LeftReadout(0));
  coordinate_left_->setObjectName(QStringLiteral("CoordinateLeft"));
  coordinate_top_ = new QLabel(TopReadout(0));
  coordinate_top_->setObjectName(QStringLiteral("CoordinateTop"));
  readout_row_->addWidget(font_button_);
  readout_row_->addStretch(1);
  readout_row_->addWidget(coordinate_left_);
  readout_row_->addSpacing(12);
  readout_row_->addWidget(coordinate_top_);
  connect(font_button_, &QPushButton::clicked, this, [this] { ChooseDefaultFont(); });

  button_row_ = new QHBoxLayout;
  const QString record_texts[4] = {QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"),
                                   QStringLiteral(">|")};
  const QString record_hints[4] = {QStringLiteral("First record"), QStringLiteral("Previous record"),
                                   QStringLiteral("Next record"), QStringLiteral("Last record")};
  for (int i = 0; i < 4; ++i) {
    record_buttons_[i] = AddButton(record_texts[i]);
    record_buttons_[i]->setToolTip(record_hints[i]);
    record_buttons_[i]->setEnabled(records_ != nullptr);
    connect(record_buttons_[i], &QPushButton::clicked, this, [this, i] { MoveRecord(Move(i)); });
  }
  button_row_->addStretch(1);
  save_ = AddButton(QStringLiteral("Save"));
  save_->hide();
}

QLineEdit* DesignWindowControls::AddDescription(const QString& text, int typed_limit,
                                                const std::function<void(const QString&)>& changed) {
  auto* label = new QLabel(QStringLiteral("Description:"));
  auto* edit = new QLineEdit(text);
  edit->setMaxLength(typed_limit);
  label->setBuddy(edit);
  keys_kept_in_ = edit;
  top_row_->addWidget(label);
  top_row_->addWidget(edit, 1);
  connect(edit, &QLineEdit::textChanged, this, [this, changed](const QString& typed) {
    changed(typed);
    ShowSave();
  });
  return edit;
}

DesignWindowControls::WindowButtons DesignWindowControls::AddWindowButtons(const QString& change_caption,
                                                                           int help_context) {
  const WindowButtons buttons{AddButton(QStringLiteral("Cancel")), AddButton(change_caption),
                              AddButton(QStringLiteral("Help"))};
  connect(buttons.cancel, &QPushButton::clicked, window_, &QDialog::reject);
  connect(buttons.help, &QPushButton::clicked, this, [this, help_context] { ShowHelpTopic(help_context, window_); });
  return buttons;
}

void DesignWindowControls::LayOut() {
  auto* layout = new QVBoxLayout(window_);
  layout->addLayout(top_row_);
  layout->addWidget(tools_);
  layout->addWidget(view_, 1);
  layout->addLayout(readout_row_);
  layout->addLayout(button_row_);
  view_->Surface()->setFocus();
}

QPushButton* DesignWindowControls::AddButton(const QString& text) {
  auto* button = new QPushButton(text);
  button->setAutoDefault(false);
  button_row_->addWidget(button);
  return button;
}

void DesignWindowControls::RestorePlacement() { RestoreWindowPlacement(window_, window_class_); }

void DesignWindowControls::ReportChanges() {
  first_activation_ = false;
  save_->hide();
}

void DesignWindowControls::MarkUndoStart() { editable_->History().Reset(); }

void DesignWindowControls::Save() {
  page_->DropOutsideObjects();
  saved_ = true;
  window_->accept();
}

void DesignWindowControls::PageChanged() {
  if (!quiet_) ShowSave();
}

void DesignWindowControls::ShowSave() {
  if (!first_activation_) save_->show();
}

void DesignWindowControls::Quietly(const std::function<void()>& change) {
  const FlagScope quiet(quiet_);
  change();
}

void DesignWindowControls::Repaint() { view_->Surface()->update(); }

void DesignWindowControls::PageResized() { view_->PageChanged(); }

void DesignWindowControls::StepZoom(bool up) {
  const std::optional<float> zoom = ZoomStep(page_->Zoom(), up);
  if (!zoom) return;
  Quietly([&] {
    page_->ClearSelection();
    view_->SetZoom(*zoom);
  });
  zoom_caption_->setText(ZoomCaption(page_->Zoom()));
}

void DesignWindowControls::ChooseTool(TLPanelState tool) {
  if (ToolRefusal) {
    if (const std::optional<QString> refusal = ToolRefusal(tool)) {
      ShowInformation(MessageLines(*refusal));
      BackToSelection();
      return;
    }
  }
  page_->SetPanelState(tool);
  tools_->SetCurrent(int(tool));
}

void DesignWindowControls::BackToSelection() {
  page_->SetPanelState(TLPanelState::psPointing);
  tools_->SetCurrent(int(TLPanelState::psPointing));
}

void DesignWindowControls::ObjectDropped() {
  // The tool's object is the front-most one.
  if (!page_->Objects().empty()) EditDropped(*page_->Objects().back());
  BackToSelection();
}

void DesignWindowControls::EditDropped(design::TGGraphicControl& object) {
  bool changed = false;
  if (auto* text = dynamic_cast<design::TGPLabel*>(&object)) {
    changed = dialogs_.text(*text, window_);
  } else if (auto* symbol = dynamic_cast<design::TGSymbolLabel*>(&object)) {
    changed = dialogs_.symbol(*symbol, window_);
  } else if (auto* field = dynamic_cast<design::TGPDLabel*>(&object)) {
    changed = dialogs_.field(*field, records_ ? records_->Fields() : std::vector<xbase::FieldDef>(), window_);
    if (changed) {
      page_->RefreshAllData();
      object.SizeToContent();
    }
  } else if (auto* lines = dynamic_cast<design::TGMultiLineLabel*>(&object)) {
    changed = dialogs_.multi_line(*lines, window_);
    if (changed) lines->SizeToLines();
  } else if (auto* barcode = dynamic_cast<design::TGIMBarCode*>(&object)) {
    // A new barcode carries the mailer's identifiers when they were given.
    changed = design::GiveMailerIdentifiers(*barcode, design::StoredMailerIdentifiers());
  }
  if (changed) page_->NotifyChanged();
}

void DesignWindowControls::MoveRecord(Move move) {
  if (!records_) return;
  Quietly([&] {
    xbase::Status status;
    switch (move) {
      case Move::kFirst: status = records_->First(); break;
      case Move::kPrior: status = records_->Prior(); break;
      case Move::kNext: status = records_->Next(); break;
      case Move::kLast: status = records_->Last(); break;
    }
    if (!status.ok()) ShowInformation(WithReason(QStringLiteral("Unable to move to the record"), status));
    page_->RefreshAllData();
    // Counters preview the values they will print.
    if (move == Move::kFirst) {
      page_->ResetAllCounters();
    } else {
      page_->AdvanceAllCounters();
    }
  });
  Repaint();
}

void DesignWindowControls::ChooseDefaultFont() {
  const std::optional<QFont> chosen = dialogs_.choose_font(font_, window_);
  if (!chosen) return;
  font_ = *chosen;
  page_->Font = design::StoredFontOf(font_, design::DefaultTextFont());
  font_button_->setText(DefaultFontText(font_));
  if (FontChosen) FontChosen(font_);
}

void DesignWindowControls::ShowPointer(QPoint units) {
  const design::TGHandle& frame = editable_->Editor().Frame();
  const QPoint shown = frame.Visible() ? frame.Bounds().topLeft() : units;
  coordinate_left_->setText(LeftReadout(shown.x()));
  coordinate_top_->setText(TopReadout(shown.y()));
}

bool DesignWindowControls::WindowKey(QKeyEvent* key) {
  QScrollBar* bar = view_->verticalScrollBar();
  if (key->type() == QEvent::KeyPress) {
    switch (key->key()) {
      case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
      case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
      case Qt::Key_Home: bar->setValue(bar->minimum()); return true;
      case Qt::Key_End: bar->setValue(bar->maximum()); return true;
      default: return false;
    }
  }
  if (key->type() == QEvent::KeyRelease && (key->modifiers() & Qt::KeypadModifier) && !key->isAutoRepeat()) {
    if (key->key() == Qt::Key_Plus || key->key() == Qt::Key_Minus) {
      StepZoom(key->key() == Qt::Key_Plus);
      return true;
    }
  }
  return false;
}

bool DesignWindowControls::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_->Surface() && event->type() == QEvent::MouseMove) {
    ShowPointer(page_->UnitsAt(static_cast<QMouseEvent*>(event)->position()));
  }
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == window_ && widget == QApplication::focusWidget() &&
        widget != keys_kept_in_ && WindowKey(static_cast<QKeyEvent*>(event))) {
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vellumo
