// A print job on the shared printer run through its status window, the
// same way for every kind of job: a preview is recorded into a page store
// and shown in the preview window; a print goes to the selected printer
// (on the built-in PDF printer into a file) corrected by that printer's
// calibration. Each kind of job brings its own status window.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "printing/windows/print_status_window.h"

class QWidget;

namespace vellumo {

class TBaseReport;

struct StatusJob {
  bool preview = false;
  // On the built-in PDF printer, the file to print to; empty: the one the
  // print dialog named, else the user is asked.
  QString pdf_file;
  // The preview window's caption and zoom (TPreviewForm's modes).
  QString preview_caption;
  int preview_zoom = 0;
};

// Makes the job's status window over `report`, the destination it runs
// on; `previewing` as the job is.
using StatusWindowMaker = std::function<std::unique_ptr<PrintStatusWindow>(TBaseReport& report, bool previewing)>;

// Runs the job and returns how its status window saw it end. A preview
// goes on to the preview window unless it was aborted. A print has the
// selected printer's calibration applied; a preview shows the output where
// it is meant to be, so it goes without.
PrintStatusWindow::Outcome RunStatusJob(const StatusJob& job, const StatusWindowMaker& make_window, QWidget* parent);

}  // namespace vellumo
