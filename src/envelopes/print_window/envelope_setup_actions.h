// What the "Print Envelope" window asks of the windows and jobs around it:
// the size window, the design window, the envelope job and the printer
// set-up window. The window reaches them only through these, so that tests
// can put in their own.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "envelopes/envelope_setup.h"
#include "envelopes/job/envelope_job.h"
#include "xbase/table.h"

namespace vellumo {

struct EnvelopeSetupActions {
  // The size window opened on `current_number`; the size chosen, nothing on "Cancel".
  std::function<std::optional<int>(int current_number, QWidget*)> choose_size;
  // Opens the design window for `edit`, stores on Save; true when saved.
  std::function<bool(xbase::Table& setups, const std::string& sysdata_dir, EnvelopeSetupEdit edit,
                     xbase::Table* addresses, QWidget*)>
      modify;
  // Prints or previews; false when nothing was printed.
  std::function<bool(const EnvelopeJobRequest&, QWidget*)> run_job;
  // The printer set-up window on the shared printer; true on OK.
  std::function<bool(QWidget*)> printer_setup;
};

EnvelopeSetupActions StandardEnvelopeSetupActions();

}  // namespace vellumo
