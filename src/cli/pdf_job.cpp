// The printing commands' home, calibrated PDF job and page progress.
#include "pdf_job.h"

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/application_home.h"
#include "core/printer_calibrations.h"
#include "table_access.h"

namespace cli {
namespace {

// The name the application's built-in PDF printer is calibrated under.
constexpr char kPdfPrinterName[] = "Vellumo PDF";

#ifdef __GLIBC__
// Blocks up to this size come from the heap rather than from the system
// one by one, and this much free memory at the heap's top is kept.
constexpr int kHeapBlockLimit = 4 << 20;
constexpr int kKeptFreeMemory = 64 << 20;
#endif

}  // namespace

void UseHome(const std::string& home) {
  QString folder = QString::fromStdString(home);
  if (folder.isEmpty()) folder = qEnvironmentVariable("VELLUMO_HOME");
  if (!folder.isEmpty()) vellumo::SetProgramDirectory(folder);
}

void KeepMemoryBetweenPages() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
#endif
}

std::unique_ptr<vellumo::TReportPdf> CalibratedPdf(const std::string& path, const vellumo::PageMetrics& metrics) {
  auto pdf = std::make_unique<vellumo::TReportPdf>(QString::fromStdString(path), metrics);
  pdf->SetCalibration(vellumo::ReadPrinterCalibration(QLatin1String(kPdfPrinterName)));
  return pdf;
}

std::function<bool()> PageProgress(const vellumo::TBaseReport& report) {
  if (!isatty(STDERR_FILENO)) return nullptr;
  return [&report, shown = 0]() mutable {
    if (report.PageNumber() != shown) {
      shown = report.PageNumber();
      ShowProgress("page " + std::to_string(shown));
    }
    return true;
  };
}

}  // namespace cli
