// The "What to Print" panel of the print windows: "All records", "Records
// matching filter", "Only current record", "Start from current record"
// and, where the window offers it, "Presort for Bulk Mail". The choices go
// to a WhatToPrint, whose rules decide what the panel then shows.
#pragma once

#include <QGroupBox>

#include "labels/windows/label_setup_rules.h"

class QCheckBox;
class QRadioButton;

namespace vellumo {

class WhatToPrintPanel : public QGroupBox {
  Q_OBJECT

 public:
  // REQUIRES: `what` outlives the panel.
  WhatToPrintPanel(WhatToPrint& what, bool offers_presort, QWidget* parent = nullptr);

  QRadioButton* all_records() const { return all_records_; }
  QRadioButton* matching_filter() const { return matching_filter_; }
  QRadioButton* current_only() const { return current_only_; }
  QCheckBox* start_from_current() const { return start_from_current_; }
  // Null when the panel offers no presort.
  QCheckBox* presort() const { return presort_; }

 private:
  void Choose(LabelRecordChoice choice);
  // Shows the rules' state.
  void ShowChoice();

  WhatToPrint& what_;
  QRadioButton* all_records_;
  QRadioButton* matching_filter_;
  QRadioButton* current_only_;
  QCheckBox* start_from_current_;
  QCheckBox* presort_ = nullptr;
};

}  // namespace vellumo
