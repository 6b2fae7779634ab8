// The envelope job from the preferences to the preview.
#include "envelopes/job/envelope_job.h"

#include <memory>

#include "core/application_home.h"
#include "core/messages.h"
#include "design/model/data_panel.h"
#include "envelopes/envelope_sizes.h"
#include "envelopes/job/envelope_form.h"
#include "envelopes/job/envelope_pre_print.h"
#include "envelopes/job/envelope_preferences.h"
#include "envelopes/printing/envelope_run.h"
#include "labels/setup/design_file_names.h"
#include "printing/windows/preview_form.h"
#include "printing/windows/shared_printer.h"
#include "printing/windows/status_job.h"
#include "xbase/table.h"

namespace vellumo {
namespace {

// The design of the set-up, or null after telling the user why not.
std::unique_ptr<design::TGDataPanel> LoadDesign(const EnvelopeJobRequest& request) {
  const std::string& file = request.setup.design_file;
  if (!DesignFileExists(xbase::Env::Default(), request.sysdata_dir, file)) {
    ShowInformation(QString::fromLatin1(kMissingEnvelopeDesignMessage));
    return nullptr;
  }
  auto page = std::make_unique<design::TGDataPanel>(design::PageKind::kEnvelope, ProgramDirectory().toStdString());
  if (const xbase::Status s = page->LoadFromFile(DesignFilePath(request.sysdata_dir, file)); !s.ok()) {
    ShowInformation(WithReason(QStringLiteral("Unable to read the envelope design"), s));
    return nullptr;
  }
  return page;
}

// The chosen records in force on the table, positioned at the first to
// print; false after telling the user when they cannot be.
bool ChooseRecords(const EnvelopeJobRequest& request) {
  ChosenRecords start;
  const xbase::Status s = ChooseLabelRecords(*request.addresses, request.choice, request.current_record,
                                             request.start_from_current, &start);
  if (!s.ok()) {
    ShowInformation(WithReason(QStringLiteral("Unable to choose the records to print"), s));
    return false;
  }
  if (start.out_of_range) ShowInformation(QString::fromLatin1(kOutOfRangeMessage));
  return true;
}

void RunChosen(const EnvelopeJobRequest& request, design::TGDataPanel& design, const FeedMethod& method,
               EnvelopeJobResult* result, QWidget* parent) {
  EnvelopeRunInput input;
  input.design = &design;
  input.table = request.addresses;
  input.current_only = request.choice == LabelRecordChoice::kCurrentOnly;
  input.feed = method;
  input.envelope = EnvelopePaperSize(request.setup.number);
  TEnvelopeForm* window = nullptr;
  // The window exists by the time the run asks.
  input.keep_going = [&window] { return window == nullptr || window->KeepGoing(); };
  EnvelopeRun run(std::move(input));

  const StatusJob job{request.preview, request.pdf_file, QString::fromLatin1(kEnvelopePreviewCaption),
                      TPreviewForm::kWholePage};
  const PrintStatusWindow::Outcome outcome = RunStatusJob(
      job,
      [&](TBaseReport& report, bool previewing) {
        auto status = std::make_unique<TEnvelopeForm>(report, run, previewing, parent);
        window = status.get();
        return std::unique_ptr<PrintStatusWindow>(std::move(status));
      },
      parent);
  result->envelopes = run.tally().envelopes;
  result->printed = !outcome.aborted && run.tally().envelopes > 0;
  result->outcome = EnvelopeOutcomeText(EnvelopeOutcomeOf(outcome, request.preview), run.tally());
}

}  // namespace

EnvelopeJobResult PrintEnvelopes(const EnvelopeJobRequest& request, QWidget* parent) {
  EnvelopeJobResult result;
  SharedPrinter& printer = TheSharedPrinter();
  FeedMethod method = LoadEnvelopePreferences(printer);
  // Without a size there is no envelope to place the design on.
  if (FindEnvelopeSize(request.setup.number) == nullptr) {
    ShowInformation(QString::fromLatin1(kUnknownEnvelopeSizeMessage).arg(request.setup.number));
    return result;
  }
  const std::unique_ptr<design::TGDataPanel> design = LoadDesign(request);
  if (!design) return result;
  SetUpEnvelopePage(printer, request.setup.number, method);
  {
    TEnvelopePrePrint confirm(printer, request.setup.number, method, parent);
    if (confirm.exec() != QDialog::Accepted) return result;
    method = confirm.method();
  }
  result.confirmed = true;
  SaveEnvelopePreferences(method, printer);

  TableStateKeeper lent(*request.addresses);
  if (ChooseRecords(request)) RunChosen(request, *design, method, &result, parent);
  if (const xbase::Status s = lent.Restore(); !s.ok()) {
    ShowInformation(WithReason(QStringLiteral("Unable to restore the address table"), s));
  }
  return result;
}

bool RunEnvelopeJob(const EnvelopeJobRequest& request, QWidget* parent) {
  return PrintEnvelopes(request, parent).printed;
}

}  // namespace vellumo
