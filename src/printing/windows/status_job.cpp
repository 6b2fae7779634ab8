// Preview or print through a status window on the shared printer.
#include "printing/windows/status_job.h"

#include "core/printer_calibrations.h"
#include "printing/page_store.h"
#include "printing/windows/preview_job.h"
#include "printing/windows/printer_jobs.h"
#include "printing/windows/shared_printer.h"

namespace vellumo {

PrintStatusWindow::Outcome RunStatusJob(const StatusJob& job, const StatusWindowMaker& make_window, QWidget* parent) {
  if (job.preview) {
    PageStore pages;
    TPreviewFiler filer(&pages);
    const std::unique_ptr<PrintStatusWindow> status = make_window(filer, true);
    return RunPreviewJob(*status, pages, job.preview_caption, job.preview_zoom, parent);
  }
  TReportPrinter printer;
  printer.OutputFile = job.pdf_file;
  printer.SetCalibration(ReadPrinterCalibration(TheSharedPrinter().PrinterName()));
  const std::unique_ptr<PrintStatusWindow> status = make_window(printer, false);
  status->exec();
  return status->outcome();
}

}  // namespace vellumo
