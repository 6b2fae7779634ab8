// The actions of the "Print Envelope" window in the running application.
#include "envelopes/print_window/envelope_setup_actions.h"

#include "envelopes/print_window/vel_envelopes.h"
#include "envelopes/windows/choose_envelope_layout.h"
#include "envelopes/windows/envelope_setup_edit.h"
#include "printing/windows/shared_printer.h"

namespace vellumo {

EnvelopeSetupActions StandardEnvelopeSetupActions() {
  EnvelopeSetupActions actions;
  actions.choose_size = &TChooseEnvelopeLayout::Ask;
  actions.modify = [](xbase::Table& setups, const std::string& sysdata_dir, EnvelopeSetupEdit edit,
                      xbase::Table* addresses, QWidget* parent) {
    return ModifyEnvelopeSetup(setups, sysdata_dir, std::move(edit), addresses, parent);
  };
  actions.run_job = &RunEnvelopeJob;
  actions.printer_setup = [](QWidget* parent) {
    return TheSharedPrinter().PrinterSetupDialog(parent, TVelEnvelopes::kHelpContext);
  };
  return actions;
}

}  // namespace vellumo
