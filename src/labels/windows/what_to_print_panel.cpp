// The "What to Print" panel.
#include "labels/windows/what_to_print_panel.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vellumo {

WhatToPrintPanel::WhatToPrintPanel(WhatToPrint& what, bool offers_presort, QWidget* parent)
    : QGroupBox(QStringLiteral("What to Print"), parent),
      what_(what),
      all_records_(new QRadioButton(QStringLiteral("All records"))),
      matching_filter_(new QRadioButton(QStringLiteral("Records matching filter"))),
      current_only_(new QRadioButton(QStringLiteral("Only current record"))),
      start_from_current_(new QCheckBox(QStringLiteral("Start from current record"))) {
  auto* panel = new QVBoxLayout(this);
  for (QWidget* w : std::initializer_list<QWidget*>{all_records_, matching_filter_, current_only_,
                                                    start_from_current_}) {
    panel->addWidget(w);
  }
  if (offers_presort) {
    presort_ = new QCheckBox(QStringLiteral("Presort for Bulk Mail"));
    panel->addWidget(presort_);
    connect(presort_, &QCheckBox::clicked, this, [this](bool on) {
      what_.SetPresort(on);
      ShowChoice();
    });
  }
  connect(all_records_, &QRadioButton::clicked, this, [this] { Choose(LabelRecordChoice::kAll); });
  connect(matching_filter_, &QRadioButton::clicked, this, [this] { Choose(LabelRecordChoice::kMatchingFilter); });
  connect(current_only_, &QRadioButton::clicked, this, [this] { Choose(LabelRecordChoice::kCurrentOnly); });
  connect(start_from_current_, &QCheckBox::clicked, this, [this](bool on) {
    what_.SetStartFromCurrent(on);
    ShowChoice();
  });
  ShowChoice();
}

void WhatToPrintPanel::Choose(LabelRecordChoice choice) {
  what_.Choose(choice);
  ShowChoice();
}

void WhatToPrintPanel::ShowChoice() {
  matching_filter_->setEnabled(what_.matching_filter_enabled());
  all_records_->setChecked(what_.choice() == LabelRecordChoice::kAll);
  matching_filter_->setChecked(what_.choice() == LabelRecordChoice::kMatchingFilter);
  current_only_->setChecked(what_.choice() == LabelRecordChoice::kCurrentOnly);
  start_from_current_->setChecked(what_.start_from_current());
  if (presort_ != nullptr) {
    presort_->setEnabled(what_.presort_enabled());
    presort_->setChecked(what_.presort_checked());
  }
}

}  // namespace vellumo
