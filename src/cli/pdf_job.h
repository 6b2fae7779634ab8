// Shared steps of the printing commands: the home whose settings they
// read, the memory the process keeps between pages, the PDF job corrected
// as the application's PDF printer is calibrated, and the page count shown
// on a terminal while it runs.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "printing/base_report.h"
#include "printing/paper.h"
#include "printing/pdf_file.h"

namespace cli {

// Settings (tag id, calibration, envelope feed) come from the home the
// sysdata does: --home, else $VELLUMO_HOME; the default home otherwise.
void UseHome(const std::string& home);

// Lets the process keep the memory a PDF job frees at every page (the
// page's compression buffers, a few hundred kilobytes) for the next page
// instead of handing it back to the system and taking it again, which
// costs a tenth of the time of a run of one-page envelopes. Call once,
// before printing; the memory kept is at most 64 MB more than in use.
void KeepMemoryBetweenPages();

// A job drawing pages of `metrics` into `path`, moved and stretched by the
// calibration kept for the built-in PDF printer, as the windows' printing
// on that printer is.
std::unique_ptr<vellumo::TReportPdf> CalibratedPdf(const std::string& path, const vellumo::PageMetrics& metrics);

// "\rpage N" on stderr each time a page of `report` begins, when stderr
// is a terminal; null otherwise. For a run's keep_going: it never stops.
std::function<bool()> PageProgress(const vellumo::TBaseReport& report);

}  // namespace cli
