// The design of an envelope set-up from its file (or the default one) to
// the window and back to its row and file.
#include "envelopes/windows/envelope_setup_edit.h"

#include <memory>

#include "core/application_home.h"
#include "core/messages.h"
#include "core/text_codec.h"
#include "design/model/mailer_identifiers.h"
#include "envelopes/default_envelope_design.h"
#include "envelopes/windows/envelope_design_screen.h"
#include "labels/setup/design_file_names.h"
#include "printing/windows/shared_printer.h"

namespace vellumo {

bool ModifyEnvelopeSetup(xbase::Table& setups, const std::string& sysdata_dir, EnvelopeSetupEdit edit,
                         xbase::Table* addresses, QWidget* parent, const RunEnvelopeDesign& run) {
  design::TEnvelopePanel page(ProgramDirectory().toStdString());
  const SharedPrinter& printer = TheSharedPrinter();
  page.SetPrinterPage(QSizeF(printer.PageWidth(), printer.PageHeight()), printer.Unprintable());
  std::unique_ptr<TableRecordNavigator> records;
  if (addresses != nullptr) records = std::make_unique<TableRecordNavigator>(*addresses);
  TEnvelopeDesignScreen designer(&page, FromTable(edit.setup.description), edit.setup.number, records.get(), parent);
  // The design goes on the page the window sized (what the page reports
  // before the window is shown is no change of the user's).
  if (edit.load_design) {
    const xbase::Status s = page.LoadFromFile(DesignFilePath(sysdata_dir, edit.setup.design_file));
    if (!s.ok()) ShowInformation(WithReason(QStringLiteral("Unable to read the envelope design"), s));
  } else {
    BuildDefaultEnvelopeDesign(page, designer.number());
    design::GiveMailerIdentifiers(page, design::StoredMailerIdentifiers());
  }
  if (run) {
    if (!run(designer)) return false;
  } else if (designer.exec(); !designer.saved()) {
    return false;
  }

  edit.setup.description = ToTable(designer.description());
  edit.setup.number = designer.number();
  const xbase::Status s = StoreEnvelopeSetup(setups, sysdata_dir, edit,
                                             [&page](const std::string& path) { return page.SaveToFile(path); });
  if (!s.ok()) {
    ShowInformation(WithReason(QStringLiteral("Unable to save the envelope set-up"), s));
    return false;
  }
  return true;
}

}  // namespace vellumo
