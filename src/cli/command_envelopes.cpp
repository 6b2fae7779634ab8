// vellumo-cli envelopes: one envelope for each chosen record of an address
// database, printed into a PDF file through the same envelope run as the
// "Print Envelope" window's printing, placed by the feed method.
#include <cstdio>
#include <optional>
#include <ostream>

#include "commands.h"
#include "core/application_home.h"
#include "core/settings_file.h"
#include "envelope_request.h"
#include "envelope_source.h"
#include "envelopes/envelope_sizes.h"
#include "envelopes/printing/envelope_page.h"
#include "envelopes/printing/envelope_run.h"
#include "pdf_job.h"
#include "table_access.h"

namespace cli {
namespace {

std::string Inches(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

// "3 envelopes on 3 pages; the envelope at 1.500, 4.375 inches on a page
// of 11.000 x 8.500 inches".
void Summarise(const vellumo::EnvelopeRunTally& tally, const vellumo::EnvelopePage& page, std::ostream& out) {
  out << tally.envelopes << (tally.envelopes == 1 ? " envelope on " : " envelopes on ") << tally.pages
      << (tally.pages == 1 ? " page" : " pages") << "; the envelope at " << Inches(tally.origin.x()) << ", "
      << Inches(tally.origin.y()) << " inches on a page of " << Inches(page.Size().width()) << " x "
      << Inches(page.Size().height()) << " inches\n";
}

// The page the request prints on: the paper it names, turned as asked or
// as the printer takes envelopes, else the envelope itself.
std::optional<vellumo::EnvelopePage> PageOf(const EnvelopeRequest& request, int envelope,
                                            const vellumo::FeedMethod& feed) {
  if (request.paper == 0) return vellumo::EnvelopeItselfPage(envelope, feed);
  std::optional<vellumo::EnvelopePage> page = vellumo::PaperPage(envelope, feed, request.paper);
  if (page && request.landscape) page->landscape = *request.landscape;
  return page;
}

int Print(const EnvelopeRequest& request, EnvelopeSource& source, xbase::Table& table, std::ostream& out,
          std::ostream& err) {
  vellumo::EnvelopeRunInput input;
  input.design = source.page.get();
  input.table = &table;
  input.current_only = request.records.choice == RecordChoice::kRecord;
  input.feed = request.feed ? *request.feed : vellumo::ReadFeedMethod(vellumo::SettingsFile(vellumo::SettingsFilePath()));
  input.envelope = vellumo::EnvelopePaperSize(source.number);
  const std::optional<vellumo::EnvelopePage> page = PageOf(request, source.number, input.feed);
  if (!page) return Fail(err, "no page to print the envelope of size " + std::to_string(source.number) + " on");

  const std::unique_ptr<vellumo::TReportPdf> pdf = CalibratedPdf(request.pdf, vellumo::EnvelopePageMetrics(*page));
  input.keep_going = PageProgress(*pdf);
  vellumo::EnvelopeRun run(std::move(input));
  run.AttachTo(*pdf, /*previewing=*/false);
  const bool printed = pdf->Execute();
  EndProgress();
  if (!printed) return Fail(err, "cannot write " + request.pdf + ": " + pdf->LastError().toStdString());
  if (!run.tally().error.isEmpty()) return Fail(err, run.tally().error.toStdString());
  Summarise(run.tally(), *page, out);
  return kExitOk;
}

}  // namespace

int EnvelopesCommand(const Words& args, std::ostream& out, std::ostream& err) {
  EnvelopeRequest request;
  xbase::Status s = ParseEnvelopeRequest(args, &request);
  if (!s.ok()) return Fail(err, s.message() + "\n" + EnvelopesUsage());
  UseHome(request.home);
  EnvelopeSource source;
  s = LoadEnvelopeSource(request, &source);
  if (!s.ok()) return Fail(err, s);
  if (request.setup.empty() && request.mailer_id.empty()) {
    err << "no Intelligent Mail barcode: give --mailer-id to print it\n";
  }
  std::unique_ptr<xbase::Table> table;
  s = OpenTable(request.database, /*read_only=*/true, &table);
  if (!s.ok()) return Fail(err, "cannot open the database " + request.database + ": " + s.message());
  uint64_t chosen = 0;
  s = SelectRecords(*table, request.records, &chosen);
  if (!s.ok()) return Fail(err, s);
  return Print(request, source, *table, out, err);
}

}  // namespace cli
