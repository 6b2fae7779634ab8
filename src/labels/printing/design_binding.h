// A design page bound to a run's record and in printing mode for as long
// as the binding lives; the page's printing mode and record binding are
// put back when the run ends, also when it ends early.
#pragma once

#include "design/model/data_panel.h"
#include "design/model/record_source.h"

namespace vellumo {

class DesignBinding {
 public:
  // REQUIRES: page and record outlive the binding.
  DesignBinding(design::TGDataPanel& page, const design::RecordSource& record)
      : page_(page), was_printing_(page.Printing) {
    page_.SetRecord(&record);
    page_.Printing = true;
  }
  ~DesignBinding() {
    page_.Printing = was_printing_;
    page_.SetRecord(nullptr);
  }
  DesignBinding(const DesignBinding&) = delete;
  DesignBinding& operator=(const DesignBinding&) = delete;

 private:
  design::TGDataPanel& page_;
  bool was_printing_;
};

}  // namespace vellumo
