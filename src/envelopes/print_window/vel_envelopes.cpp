// The "Print Envelope" window: its panels, the list of set-ups, the
// display and the record buttons. The commands are in
// vel_envelopes_commands.cpp.
#include "envelopes/print_window/vel_envelopes.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

#include "core/application_home.h"
#include "core/messages.h"
#include "core/text_codec.h"
#include "core/windows/help.h"
#include "envelopes/job/envelope_preferences.h"
#include "envelopes/print_window/envelope_display.h"
#include "labels/windows/setup_grid.h"
#include "labels/windows/what_to_print_panel.h"
#include "printing/windows/shared_printer.h"

namespace vellumo {
namespace {

struct RecordField {
  const char* caption;
  const char* field;
};
constexpr std::array<RecordField, TVelEnvelopes::kRecordFieldCount> kRecordFields{
    {{"First", "FNAME"}, {"Last", "LNAME"}, {"Org", "ORG"}, {"City", "CITY"}}};

}  // namespace

TVelEnvelopes::TVelEnvelopes(xbase::Table* setups, xbase::Table* addresses, bool filter_set, QWidget* parent,
                             EnvelopeSetupActions actions)
    : QDialog(parent),
      setups_(*setups),
      addresses_(*addresses),
      actions_(std::move(actions)),
      sysdata_(SystemDataDirectory().toStdString()),
      what_(filter_set, LabelRecordChoice::kCurrentOnly),
      records_(*addresses) {
  setWindowTitle(QStringLiteral("Print Envelope"));
  LoadEnvelopePreferences(TheSharedPrinter());

  auto* layout = new QVBoxLayout(this);
  BuildSetupPanel(layout);
  auto* middle = new QHBoxLayout;
  layout->addLayout(middle);
  BuildRecordPanel(middle);
  what_panel_ = new WhatToPrintPanel(what_, /*offers_presort=*/false);
  middle->addWidget(what_panel_);
  BuildButtons(layout);

  const int order = setups_.TagArea("DESCRIPT");
  xbase::Status s = order > 0 ? setups_.SetOrder(order) : xbase::Status::OK();
  if (s.ok()) s = setups_.SetFilter("not DELETED()");
  if (!s.ok()) ShowInformation(WithReason(QStringLiteral("Unable to list the envelope set-ups"), s));
  ShowSetups(0);
  ShowRecord();
}

TVelEnvelopes::~TVelEnvelopes() = default;

void TVelEnvelopes::BuildSetupPanel(QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  auto* list = new QGroupBox(QStringLiteral("&Select Envelope Setup"));
  grid_ = NewSetupGrid(list);
  auto* list_layout = new QVBoxLayout(list);
  list_layout->addWidget(grid_);
  auto* buttons = new QHBoxLayout;
  list_layout->addLayout(buttons);
  commands_ = AddSetupCommandButtons(this, grid_, buttons);
  row->addWidget(list, 1);

  display_ = new EnvelopeDisplay(addresses_);
  display_->setMinimumSize(300, 150);
  row->addWidget(display_, 2);

  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int r) { SetupChosen(r); });
}

void TVelEnvelopes::BuildRecordPanel(QBoxLayout* layout) {
  auto* panel = new QGroupBox(QStringLiteral("Current Record"));
  auto* rows = new QFormLayout;
  for (int i = 0; i < kRecordFieldCount; ++i) {
    record_fields_[i] = new QLineEdit;
    record_fields_[i]->setReadOnly(true);
    rows->addRow(QString::fromLatin1(kRecordFields[i].caption), record_fields_[i]);
  }
  auto* moves = new QHBoxLayout;
  const std::array<std::pair<const char*, xbase::Status (LabelRecordNavigator::*)()>, 4> kMoves{
      {{"|<", &LabelRecordNavigator::First},
       {"<", &LabelRecordNavigator::Prior},
       {">", &LabelRecordNavigator::Next},
       {">|", &LabelRecordNavigator::Last}}};
  const std::array<const char*, 4> kHints{"First record", "Previous record", "Next record", "Last record"};
  for (size_t i = 0; i < kMoves.size(); ++i) {
    move_buttons_[i] = AddWindowButton(QString::fromLatin1(kMoves[i].first), moves);
    move_buttons_[i]->setToolTip(QString::fromLatin1(kHints[i]));
    connect(move_buttons_[i], &QPushButton::clicked, this, [this, move = kMoves[i].second] { MoveRecord(move); });
  }
  auto* panel_layout = new QVBoxLayout(panel);
  panel_layout->addLayout(rows);
  panel_layout->addLayout(moves);
  layout->addWidget(panel, 1);
}

void TVelEnvelopes::BuildButtons(QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  printer_setup_ = AddWindowButton(QStringLiteral("Printer Setup"), row);
  row->addStretch(1);
  preview_ = AddWindowButton(QStringLiteral("Pre&view"), row);
  print_ = AddWindowButton(QStringLiteral("&Print"), row);
  print_->setDefault(true);
  ok_ = AddWindowButton(QStringLiteral("Ok"), row);
  help_ = AddWindowButton(QStringLiteral("Help"), row);
  connect(printer_setup_, &QPushButton::clicked, this, &TVelEnvelopes::PrinterSetup);
  connect(preview_, &QPushButton::clicked, this, [this] { PrintEnvelopes(true); });
  connect(print_, &QPushButton::clicked, this, [this] { PrintEnvelopes(false); });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(help_, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
}

void TVelEnvelopes::ShowSetups(uint32_t recno) {
  const xbase::Status s = ListSetups(grid_, setups_, recno);
  if (!s.ok()) ShowInformation(WithReason(QStringLiteral("Unable to list the envelope set-ups"), s));
  SetupChosen(grid_->rowCount() > 0 ? grid_->currentRow() : -1);
}

void TVelEnvelopes::SetupChosen(int row) {
  EnvelopeSetup setup;
  bool shown = false;
  if (row >= 0 && row < grid_->rowCount()) shown = ReadCurrent(&setup);
  display_->ShowSetup(shown ? &setup : nullptr, sysdata_);
  SetButtons();
}

void TVelEnvelopes::SetButtons() {
  const bool any = grid_->rowCount() > 0;
  for (QWidget* w : std::initializer_list<QWidget*>{commands_.modify, commands_.clone, print_, preview_, commands_.remove, grid_}) {
    w->setEnabled(any);
  }
}

bool TVelEnvelopes::ReadCurrent(EnvelopeSetup* setup) {
  if (grid_->rowCount() == 0) return false;
  // The grid's row is the current set-up, wherever the table was moved since.
  xbase::Status s = setups_.Go(RecnoOfSetupRow(grid_, grid_->currentRow()));
  if (s.ok()) s = ReadEnvelopeSetup(setups_, setup);
  if (!s.ok()) ShowInformation(WithReason(QStringLiteral("Unable to read the envelope set-up"), s));
  return s.ok();
}

void TVelEnvelopes::MoveRecord(xbase::Status (LabelRecordNavigator::*move)()) {
  if (const xbase::Status s = (records_.*move)(); !s.ok()) {
    ShowInformation(WithReason(QStringLiteral("Unable to move to the record"), s));
  }
  ShowRecord();
}

void TVelEnvelopes::ShowRecord() {
  for (int i = 0; i < kRecordFieldCount; ++i) {
    record_fields_[i]->setText(FromTable(addresses_.GetTrimString(kRecordFields[i].field)));
  }
  display_->RecordMoved();
}

}  // namespace vellumo
