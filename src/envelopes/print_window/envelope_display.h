// The "Print Envelope" window's picture of the current set-up: its design
// at 30 % of its size on an envelope of its size, the data objects filled
// with the address table's current record. Never edited.
#pragma once

#include <QWidget>
#include <string>

#include "design/model/data_panel.h"
#include "design/model/record_source.h"
#include "envelopes/envelope_setup.h"

namespace vellumo {
namespace design {
class TPageView;
}

inline constexpr float kEnvelopeDisplayZoom = 0.3F;

class EnvelopeDisplay : public QWidget {
 public:
  // REQUIRES: addresses outlives the display.
  EnvelopeDisplay(const xbase::Table& addresses, QWidget* parent = nullptr);

  // Shows the set-up's design; without a set-up (or when its design file
  // is missing) an empty envelope of the set-up's size, #10 without one. A
  // design file that cannot be read is told to the user.
  void ShowSetup(const EnvelopeSetup* setup, const std::string& sysdata_dir);
  // The address table moved: the data objects show the new record.
  void RecordMoved();

  [[nodiscard]] const design::TGDataPanel& page() const { return page_; }
  [[nodiscard]] design::TPageView* view() const { return view_; }

 private:
  design::TableRecordSource record_;
  design::TGDataPanel page_;
  design::TPageView* view_;
};

}  // namespace vellumo
