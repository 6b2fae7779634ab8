// One envelope run: one page per record, the design drawn with its
// top-left corner where the feed method puts the envelope on the page,
// and in a preview the printer's printable area as a red dotted frame.
// Counters do not advance from one envelope to the next. The run counts
// what it printed, so that a run that printed nothing never passes for a
// completed one.
#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>

#include "design/model/data_panel.h"
#include "envelopes/feed_method.h"
#include "printing/base_report.h"

namespace xbase {
class Table;
}

namespace vellumo {

struct EnvelopeRunInput {
  design::TGDataPanel* design = nullptr;  // bound to the table and in printing mode for the run
  // The record choice (engine filter) in force; the run starts at the
  // current record (the caller positions it, ChooseLabelRecords) and ends
  // past the last one, or after it with `current_only`.
  xbase::Table* table = nullptr;
  bool current_only = false;
  FeedMethod feed;
  QSizeF envelope;  // the envelope's paper size, inches
  // Called between envelopes; false asks the run to stop there (a window
  // lets pending events through in it).
  std::function<bool()> keep_going;
};

struct EnvelopeRunTally {
  uint64_t envelopes = 0;
  QPointF origin;        // where the design was drawn on every page
  bool stopped = false;  // keep_going asked to stop
  QString error;         // why the table could not be read to the end; empty when it could
  int pages = 0;
};

class EnvelopeRun {
 public:
  // REQUIRES: input.design and input.table outlive the run.
  explicit EnvelopeRun(EnvelopeRunInput input) : input_(std::move(input)) {}

  // Sets OnBeforePrint and OnPrint of `report` to this run and clears its
  // other events; a preview also draws the printable-area frame.
  // REQUIRES: the run outlives the report's Execute.
  void AttachTo(TBaseReport& report, bool previewing);

  const EnvelopeRunTally& tally() const { return tally_; }

 private:
  void Print(TBaseReport& report, bool previewing);

  EnvelopeRunInput input_;
  EnvelopeRunTally tally_;
};

enum class EnvelopeOutcome { kPrintAborted, kPreviewAborted, kPreviewStopped, kPrintCompleted, kPreviewCompleted };

// "\rEnvelope Print Canceled!", "\rEnvelope Preview Canceled!",
// "\rPreview Stopped!", "\rEnvelope Print Completed!"; "" for a completed
// preview. A completed job that printed no envelope says so instead:
// kNothingPrintedText, with the table's error when there was one.
QString EnvelopeOutcomeText(EnvelopeOutcome outcome, const EnvelopeRunTally& tally);

inline constexpr const char* kNothingPrintedText = "\rNo envelope was printed: no record was chosen.";

}  // namespace vellumo
