// TEnvelopeForm: the status window an envelope run goes through, printing
// ("Print Status" with "Cancel", which aborts at once without a question)
// or previewing ("Preview Status" with "Stop", which ends the run before
// the next envelope). It closes by itself once the run has ended, unless
// the run printed nothing: then it waits, so that the reason is read.
#pragma once

#include "envelopes/printing/envelope_run.h"
#include "printing/windows/print_status_window.h"

namespace vellumo {

class TEnvelopeForm : public PrintStatusWindow {
  Q_OBJECT

 public:
  // `report`: a TReportPrinter, or a TPreviewFiler when previewing; `run`
  // is attached to it here. REQUIRES: report and run outlive the window.
  TEnvelopeForm(TBaseReport& report, EnvelopeRun& run, bool previewing, QWidget* parent = nullptr);
};

// How the window saw the run end.
EnvelopeOutcome EnvelopeOutcomeOf(const PrintStatusWindow::Outcome& outcome, bool previewing);

}  // namespace vellumo
