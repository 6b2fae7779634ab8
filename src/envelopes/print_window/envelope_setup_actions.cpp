// The actions of the "Print Envelope" window in the running application.
#include "envelopes/print_window/envelope_setup_actions.h"

#include "envelopes/print_window/vel_envelopes.h"
#include "printing/windows/shared_printer.h"

namespace vellumo {

EnvelopeSetupActions StandardEnvelopeSetupActions() {
  EnvelopeSetupActions actions;
  // choose_size and modify are the envelope design windows' (TChooseEnvelopeLayout::Ask, ModifyEnvelopeSetup).
  actions.run_job = &RunEnvelopeJob;
  actions.printer_setup = [](QWidget* parent) {
    return TheSharedPrinter().PrinterSetupDialog(parent, TVelEnvelopes::kHelpContext);
  };
  return actions;
}

}  // namespace vellumo
