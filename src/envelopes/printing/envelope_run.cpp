// The envelope run's loop over records, and its outcome texts.
#include "envelopes/printing/envelope_run.h"

#include <QColor>

#include "design/model/record_source.h"
#include "envelopes/envelope_placement.h"
#include "labels/printing/design_binding.h"
#include "printing/drawing_styles.h"
#include "xbase/table.h"

namespace vellumo {
namespace {

// One hundredth of an inch, as SetPen takes it.
constexpr int kHundredthPen = -1;

void DrawPrintableArea(TBaseReport& report) {
  report.SetBrush(Qt::black, bsClear);
  report.SetPen(Qt::red, psDot, pmCopy, kHundredthPen);
  report.DrawRectangle(report.UnprintableLeft(), report.UnprintableTop(),
                       report.PageWidth() - report.UnprintableRight(),
                       report.PageHeight() - report.UnprintableBottom());
  report.SetPen(Qt::black, psSolid, pmCopy, kHundredthPen);
}

}  // namespace

void EnvelopeRun::AttachTo(TBaseReport& report, bool previewing) {
  report.OnBeforePrint = [](TBaseReport& r) {
    r.StatusFormat = QStringLiteral("Printing Page %p\r%0\r%1");
    r.StatusText << QString() << QString();
  };
  report.OnPrint = [this, previewing](TBaseReport& r) { Print(r, previewing); };
  report.OnPrintPage = nullptr;
  report.OnAfterPrint = nullptr;
  report.OnPrintHeader = nullptr;
  report.OnPrintFooter = nullptr;
  report.OnNewPage = nullptr;
}

void EnvelopeRun::Print(TBaseReport& report, bool previewing) {
  tally_ = EnvelopeRunTally{};
  if (input_.design == nullptr || input_.table == nullptr) {
    tally_.error = QStringLiteral("no envelope design or address table to print from");
    return;
  }
  tally_.origin = PlaceEnvelope(input_.feed, input_.envelope, QSizeF(report.PageWidth(), report.PageHeight()));
  report.SetMarginLeft(0);
  report.SetMarginTop(0);
  xbase::Table& table = *input_.table;
  const design::TableRecordSource record(table);
  const DesignBinding binding(*input_.design, record);

  xbase::Status status;
  while (!table.Eof()) {
    status = table.RecordStatus();
    if (!status.ok()) break;
    if (tally_.envelopes > 0) report.NewPage();
    if (previewing) DrawPrintableArea(report);
    input_.design->RefreshAllData();
    input_.design->PrintObjects(report, tally_.origin.x(), tally_.origin.y());
    ++tally_.envelopes;
    if (input_.current_only) break;
    status = table.Skip(1);
    if (!status.ok()) break;
    if (input_.keep_going && !input_.keep_going()) {
      tally_.stopped = !table.Eof();
      break;
    }
    if (report.IsAborted()) break;
  }
  if (!status.ok()) tally_.error = QString::fromStdString(status.message());
  tally_.pages = report.PageNumber();
}

QString EnvelopeOutcomeText(EnvelopeOutcome outcome, const EnvelopeRunTally& tally) {
  switch (outcome) {
    case EnvelopeOutcome::kPrintAborted:
      return QStringLiteral("\rEnvelope Print Canceled!");
    case EnvelopeOutcome::kPreviewAborted:
      return QStringLiteral("\rEnvelope Preview Canceled!");
    case EnvelopeOutcome::kPreviewStopped:
      return QStringLiteral("\rPreview Stopped!");
    case EnvelopeOutcome::kPrintCompleted:
    case EnvelopeOutcome::kPreviewCompleted:
      break;
  }
  if (tally.envelopes == 0) {
    return tally.error.isEmpty() ? QString::fromLatin1(kNothingPrintedText)
                                 : QStringLiteral("\rNo envelope was printed: ") + tally.error;
  }
  QString text = outcome == EnvelopeOutcome::kPrintCompleted ? QStringLiteral("\rEnvelope Print Completed!") : QString();
  if (!tally.error.isEmpty()) text += QStringLiteral("\rThe address table could not be read to its end: ") + tally.error;
  return text;
}

}  // namespace vellumo
