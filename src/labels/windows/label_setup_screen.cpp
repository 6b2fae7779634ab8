// The "Print Labels" window: its panels, the list of set-ups and the four
// commands that change them. Printing is in label_setup_print.cpp.
#include "labels/windows/label_setup_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

#include "core/application_home.h"
#include "core/messages.h"
#include "core/text_codec.h"
#include "core/windows/help.h"
#include "design/model/data_panel.h"
#include "labels/setup/design_file_names.h"
#include "labels/setup/setup_files.h"
#include "labels/windows/label_design_screen.h"
#include "labels/windows/printer_list.h"
#include "labels/windows/setup_grid.h"
#include "labels/windows/what_to_print_panel.h"
#include "postal/presort_file.h"

namespace vellumo {
namespace {

// "\"" + description + "\"?", as the questions end.
QString Quoted(const std::string& description) { return "\"" + FromTable(description) + "\"?"; }

}  // namespace

TLabelSetupScreen::TLabelSetupScreen(xbase::Table* setups, xbase::Table* addresses, bool filter_set,
                                     QWidget* parent, LabelSetupActions actions)
    : QDialog(parent),
      setups_(*setups),
      addresses_(*addresses),
      actions_(std::move(actions)),
      sysdata_(SystemDataDirectory().toStdString()),
      current_record_(addresses->RecNo()),
      what_(filter_set) {
  setWindowTitle(QStringLiteral("Print Labels"));
  // A list left from an earlier session belongs to no record choice of
  // this one.
  QFile::remove(PresortFilePath());

  auto* layout = new QVBoxLayout(this);
  BuildSetupPanel(layout);
  auto* choices = new QHBoxLayout;
  layout->addLayout(choices);
  BuildWhatToPrint(choices);
  BuildPrinterPanel(choices);
  BuildButtons(layout);

  const int order = setups_.TagArea("DESCRIPT");
  xbase::Status s = order > 0 ? setups_.SetOrder(order) : xbase::Status::OK();
  if (s.ok()) s = setups_.SetFilter("not DELETED()");
  if (!s.ok()) ShowInformation(WithReason(QStringLiteral("Unable to list the label set-ups"), s));
  ShowSetups(0);
}

void TLabelSetupScreen::BuildSetupPanel(QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  auto* list = new QGroupBox(QStringLiteral("Select Label"));
  grid_ = NewSetupGrid(list);
  (new QVBoxLayout(list))->addWidget(grid_);
  row->addWidget(list, 1);

  auto* stock = new QFormLayout;
  const auto captions = StockReadoutCaptions();
  for (int i = 0; i < kStockReadoutCount; ++i) {
    readouts_[i] = new QLineEdit;
    readouts_[i]->setReadOnly(true);
    stock->addRow(captions[i], readouts_[i]);
  }
  row->addLayout(stock);

  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  commands_ = AddSetupCommandButtons(this, grid_, buttons);
  buttons->addStretch(1);
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) { SetupChosen(row); });
}

void TLabelSetupScreen::BuildWhatToPrint(QBoxLayout* layout) {
  what_panel_ = new WhatToPrintPanel(what_, /*offers_presort=*/true);
  layout->addWidget(what_panel_, 1);
}

void TLabelSetupScreen::BuildPrinterPanel(QBoxLayout* layout) {
  printer_panel_ = new QGroupBox(QStringLiteral("Printer"));
  printers_ = NewPrinterList(printer_panel_);
  calibrate_ = new QPushButton(QStringLiteral("Calibrate Printer"));
  calibrate_->setAutoDefault(false);
  auto* panel = new QVBoxLayout(printer_panel_);
  panel->addWidget(printers_);
  panel->addWidget(calibrate_);
  panel->addStretch(1);
  layout->addWidget(printer_panel_, 1);

  connect(calibrate_, &QPushButton::clicked, this, [this] {
    LabelSetup setup;
    if (ReadCurrent(&setup)) actions_.calibrate(setup.stock, this);
  });
}

void TLabelSetupScreen::BuildButtons(QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  row->addStretch(1);
  ok_ = AddWindowButton(QStringLiteral("Ok"), row);
  print_ = AddWindowButton(QStringLiteral("Print"), row);
  preview_ = AddWindowButton(QStringLiteral("Preview"), row);
  help_ = AddWindowButton(QStringLiteral("Help"), row);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(print_, &QPushButton::clicked, this, [this] { PrintLabels(false); });
  connect(preview_, &QPushButton::clicked, this, [this] { PrintLabels(true); });
  connect(help_, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
}

void TLabelSetupScreen::ShowSetups(uint32_t recno) {
  const xbase::Status s = ListSetups(grid_, setups_, recno);
  if (!s.ok()) ShowInformation(WithReason(QStringLiteral("Unable to list the label set-ups"), s));
  SetupChosen(grid_->rowCount() > 0 ? grid_->currentRow() : -1);
}

uint32_t TLabelSetupScreen::RecnoOfRow(int row) const { return RecnoOfSetupRow(grid_, row); }

void TLabelSetupScreen::SetupChosen(int row) {
  if (row >= 0 && row < grid_->rowCount()) {
    const xbase::Status s = setups_.Go(RecnoOfRow(row));
    if (!s.ok()) ShowInformation(WithReason(QStringLiteral("Unable to read the label set-up"), s));
  }
  ShowCurrentSetup();
  SetButtons();
}

void TLabelSetupScreen::ShowCurrentSetup() {
  LabelSetup setup;
  const bool shown = grid_->rowCount() > 0 && ReadLabelSetup(setups_, &setup).ok();
  const auto texts = StockReadouts(setup.stock);
  for (int i = 0; i < kStockReadoutCount; ++i) {
    // A text wider than its box shows from its start, not its end.
    readouts_[i]->setText(shown ? texts[i] : QString());
    readouts_[i]->setCursorPosition(0);
    readouts_[i]->setToolTip(readouts_[i]->text());
  }
}

void TLabelSetupScreen::SetButtons() {
  const bool any = grid_->rowCount() > 0;
  for (QWidget* w : std::initializer_list<QWidget*>{commands_.modify, print_, preview_, commands_.remove, commands_.clone, grid_}) {
    w->setEnabled(any);
  }
  what_panel_->setVisible(any);
  printer_panel_->setVisible(any);
}

bool TLabelSetupScreen::ReadCurrent(LabelSetup* setup) {
  const xbase::Status s = ReadLabelSetup(setups_, setup);
  if (!s.ok()) ShowInformation(WithReason(QStringLiteral("Unable to read the label set-up"), s));
  return s.ok();
}

void TLabelSetupScreen::NewSetup() { EditSetup(true); }

void TLabelSetupScreen::ModifySetup() {
  if (grid_->rowCount() > 0) EditSetup(false);
}

void TLabelSetupScreen::EditSetup(bool is_new) {
  SetupEdit edit;
  xbase::Status s = is_new ? BeginNewSetup(sysdata_, &edit) : BeginSetupChange(setups_, sysdata_, &edit);
  if (!s.ok()) {
    ShowInformation(WithReason(is_new ? QStringLiteral("Unable to make a new label set-up")
                                      : QStringLiteral("Unable to read the label set-up"),
                               s));
    return;
  }
  design::TGLabelPanel page(ProgramDirectory().toStdString());
  if (edit.load_design) {
    s = page.LoadFromFile(DesignFilePath(sysdata_, edit.setup.design_file));
    if (!s.ok()) ShowInformation(WithReason(QStringLiteral("Unable to read the label design"), s));
  }
  TableRecordNavigator records(addresses_);
  TLabelDesignScreen designer(&page, edit.setup.stock, FromTable(edit.setup.description), is_new, &records, this);
  designer.exec();
  if (!designer.saved()) return;

  edit.setup.description = ToTable(designer.description());
  edit.setup.stock = designer.stock();
  s = StoreSetup(setups_, sysdata_, edit, [&page](const std::string& path) { return page.SaveToFile(path); });
  if (!s.ok()) ShowInformation(WithReason(QStringLiteral("Unable to save the label set-up"), s));
  ShowSetups(setups_.RecNo());
  ShowSelectedPrinter(printers_);
}

void TLabelSetupScreen::CloneSetup() {
  LabelSetup setup;
  if (grid_->rowCount() == 0 || !ReadCurrent(&setup)) return;
  if (!AskYesNo("Clone " + Quoted(setup.description), QStringLiteral("CLONE"))) return;
  const uint32_t before = setups_.RecNo();
  const xbase::Status s = CloneLabelSetup(setups_, sysdata_);
  TellCloneFailure(s, kMissingDesignFileMessage, QStringLiteral("Unable to clone the label set-up"));
  ShowSetups(s.ok() ? setups_.RecNo() : before);
}

void TLabelSetupScreen::DeleteSetup() {
  LabelSetup setup;
  if (grid_->rowCount() == 0 || !ReadCurrent(&setup)) return;
  if (!AskYesNo("Delete " + Quoted(setup.description), QStringLiteral("DELETE"))) return;
  const uint32_t after = RecnoAfterCurrentSetup(grid_);
  const uint32_t here = RecnoOfRow(grid_->currentRow());
  const xbase::Status s = DeleteLabelSetup(setups_, sysdata_);
  if (!s.ok()) ShowInformation(WithReason(QStringLiteral("Unable to delete the label set-up"), s));
  ShowSetups(s.ok() ? after : here);
}

}  // namespace vellumo
