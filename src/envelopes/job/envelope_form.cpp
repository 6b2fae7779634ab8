// The envelope run's status window.
#include "envelopes/job/envelope_form.h"

namespace vellumo {

EnvelopeOutcome EnvelopeOutcomeOf(const PrintStatusWindow::Outcome& outcome, bool previewing) {
  if (outcome.aborted) return previewing ? EnvelopeOutcome::kPreviewAborted : EnvelopeOutcome::kPrintAborted;
  if (!previewing) return EnvelopeOutcome::kPrintCompleted;
  return outcome.stopped ? EnvelopeOutcome::kPreviewStopped : EnvelopeOutcome::kPreviewCompleted;
}

TEnvelopeForm::TEnvelopeForm(TBaseReport& report, EnvelopeRun& run, bool previewing, QWidget* parent)
    : PrintStatusWindow(
          previewing ? QStringLiteral("Preview Status") : QStringLiteral("Print Status"), report, previewing,
          nullptr,
          [&run, previewing](const Outcome& outcome) {
            return EnvelopeOutcomeText(EnvelopeOutcomeOf(outcome, previewing), run.tally());
          },
          parent) {
  report.Title = QStringLiteral("Vellumo");
  run.AttachTo(report, previewing);
  // A run that printed nothing must not pass unread for one that printed.
  CloseAtEnd = [&run](const Outcome& outcome) { return outcome.aborted || run.tally().envelopes > 0; };
}

}  // namespace vellumo
