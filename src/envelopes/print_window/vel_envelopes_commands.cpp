// The commands of the "Print Envelope" window: New, Modify, Delete and
// Clone of set-ups, Print and Preview, and Printer Setup.
#include <QTableWidget>

#include "core/messages.h"
#include "core/text_codec.h"
#include "envelopes/job/envelope_preferences.h"
#include "envelopes/print_window/envelope_display.h"
#include "envelopes/print_window/vel_envelopes.h"
#include "labels/windows/setup_grid.h"
#include "printing/windows/shared_printer.h"

namespace vellumo {

void TVelEnvelopes::NewSetup() {
  EnvelopeSetup current;
  const int number = grid_->rowCount() > 0 && ReadCurrent(&current) ? current.number : kDefaultEnvelopeNumber;
  const std::optional<int> size = actions_.choose_size(number, this);
  if (!size) return;
  EnvelopeSetupEdit edit;
  if (const xbase::Status s = BeginNewEnvelopeSetup(sysdata_, *size, &edit); !s.ok()) {
    ShowInformation(WithReason(QStringLiteral("Unable to make a new envelope set-up"), s));
    return;
  }
  EditSetup(edit);
}

void TVelEnvelopes::ModifySetup() {
  if (grid_->rowCount() == 0) return;
  EnvelopeSetupEdit edit;
  if (const xbase::Status s = BeginEnvelopeSetupChange(setups_, sysdata_, &edit); !s.ok()) {
    ShowInformation(WithReason(QStringLiteral("Unable to read the envelope set-up"), s));
    return;
  }
  EditSetup(edit);
}

void TVelEnvelopes::EditSetup(const EnvelopeSetupEdit& edit) {
  const uint32_t before = RecnoOfSetupRow(grid_, grid_->currentRow());
  const bool saved = actions_.modify(setups_, sysdata_, edit, &addresses_, this);
  // The design window may have moved the address table.
  ShowSetups(saved ? setups_.RecNo() : before);
  ShowRecord();
}

void TVelEnvelopes::CloneSetup() {
  EnvelopeSetup setup;
  if (!ReadCurrent(&setup)) return;
  if (!AskYesNo(FromTable(EnvelopeCloneQuestion(setup.description)), QStringLiteral("CLONE"))) return;
  const uint32_t before = setups_.RecNo();
  const xbase::Status s = CloneEnvelopeSetup(setups_, sysdata_);
  TellCloneFailure(s, kMissingEnvelopeDesignMessage, QStringLiteral("Unable to clone the envelope set-up"));
  ShowSetups(s.ok() ? setups_.RecNo() : before);
}

void TVelEnvelopes::DeleteSetup() {
  EnvelopeSetup setup;
  if (!ReadCurrent(&setup)) return;
  if (!AskYesNo(FromTable(EnvelopeDeleteQuestion(setup.description)), QStringLiteral("DELETE"))) return;
  const uint32_t after = RecnoAfterCurrentSetup(grid_);
  const uint32_t here = RecnoOfSetupRow(grid_, grid_->currentRow());
  const xbase::Status s = DeleteEnvelopeSetup(setups_, sysdata_);
  if (!s.ok()) ShowInformation(WithReason(QStringLiteral("Unable to delete the envelope set-up"), s));
  ShowSetups(s.ok() ? after : here);
}

void TVelEnvelopes::PrintEnvelopes(bool preview) {
  EnvelopeSetup setup;
  if (!ReadCurrent(&setup)) return;
  EnvelopeJobRequest request;
  request.setup = setup;
  request.sysdata_dir = sysdata_;
  request.addresses = &addresses_;
  request.choice = what_.choice();
  request.current_record = addresses_.RecNo();
  request.start_from_current = what_.start_from_current();
  request.preview = preview;
  actions_.run_job(request, this);
  ShowRecord();
}

void TVelEnvelopes::PrinterSetup() {
  if (actions_.printer_setup(this)) SaveEnvelopePrinterChoice(TheSharedPrinter());
}

}  // namespace vellumo
