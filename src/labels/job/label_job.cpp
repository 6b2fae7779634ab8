// The label job from the paper set-up to the preview.
#include "labels/job/label_job.h"

#include <memory>

#include "labels/job/label_paper_setup.h"
#include "labels/job/label_printer.h"
#include "labels/printing/label_run.h"
#include "printing/windows/preview_form.h"
#include "printing/windows/shared_printer.h"
#include "printing/windows/status_job.h"

namespace vellumo {
namespace {

LabelRunInput RunInput(const LabelJobRequest& request, TLabelPrinter*& window) {
  LabelRunInput input;
  input.design = request.design;
  input.table = request.table;
  input.geometry = request.geometry;
  input.mask = request.mask;
  input.copies = request.copies;
  input.presort = request.presort;
  input.presort_lines = request.presort_lines;
  input.unsorted_records = request.unsorted_records;
  input.records_chosen = request.records_chosen;
  // The window exists by the time the run asks.
  input.keep_going = [&window] { return window == nullptr || window->KeepGoing(); };
  return input;
}

bool PrintedAny(const PrintStatusWindow::Outcome& outcome, const LabelRunTally& tally) {
  return !outcome.aborted && (tally.labels_printed > 0 || tally.separators > 0);
}

}  // namespace

bool RunLabelJob(const LabelJobRequest& request, QWidget* parent) {
  SharedPrinter& printer = TheSharedPrinter();
  if (!SetUpLabelPaper(request.geometry, printer, printer.DriverName())) return false;
  TLabelPrinter* window = nullptr;
  LabelRun run(RunInput(request, window));
  const StatusJob job{request.preview, request.pdf_file, QStringLiteral("Preview Labels"), TPreviewForm::kPageWidth};
  const PrintStatusWindow::Outcome outcome = RunStatusJob(
      job,
      [&](TBaseReport& report, bool previewing) {
        auto status =
            std::make_unique<TLabelPrinter>(report, run, previewing, request.records_chosen, request.copies, parent);
        window = status.get();
        return std::unique_ptr<PrintStatusWindow>(std::move(status));
      },
      parent);
  return PrintedAny(outcome, run.tally());
}

}  // namespace vellumo
