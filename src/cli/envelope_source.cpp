// Finding an envelope run's set-up and loading its design, or building the
// default design of a size.
#include "envelope_source.h"

#include "envelopes/default_envelope_design.h"
#include "envelopes/envelope_setup.h"
#include "labels/setup/design_file_names.h"
#include "mailer_id.h"
#include "setup_lookup.h"
#include "stock_lookup.h"

namespace cli {
namespace {

constexpr char kSetupTableName[] = "ENVELOPE.DBF";

xbase::Status FromSetup(const EnvelopeRequest& request, EnvelopeSource* source) {
  const std::string sysdata = SystemDataPath(request.home);
  std::unique_ptr<xbase::Table> table;
  XBASE_RETURN_IF_ERROR(OpenSetupNamed(sysdata + kSetupTableName, request.setup, "envelope", &table));
  vellumo::EnvelopeSetup setup;
  XBASE_RETURN_IF_ERROR(vellumo::ReadEnvelopeSetup(*table, &setup));
  if (vellumo::FindEnvelopeSize(setup.number) == nullptr) {
    return xbase::Status::Corruption("the envelope set-up \"" + request.setup + "\" has the size " +
                                     std::to_string(setup.number) + ", which no envelope has");
  }
  if (!vellumo::DesignFileExists(xbase::Env::Default(), sysdata, setup.design_file)) {
    return xbase::Status::NotFound(vellumo::kMissingEnvelopeDesignMessage);
  }
  source->number = setup.number;
  vellumo::FitPageToEnvelope(*source->page, setup.number);
  return LoadDesignFile(vellumo::DesignFilePath(sysdata, setup.design_file), *source->page);
}

}  // namespace

xbase::Status LoadEnvelopeSource(const EnvelopeRequest& request, EnvelopeSource* source) {
  source->scratch = std::make_unique<QTemporaryDir>();
  if (!source->scratch->isValid()) {
    return xbase::Status::IOError("cannot make a scratch folder: " + source->scratch->errorString().toStdString());
  }
  source->page = std::make_unique<vellumo::design::TGDataPanel>(vellumo::design::PageKind::kEnvelope,
                                                                source->scratch->path().toStdString());
  if (!request.setup.empty()) return FromSetup(request, source);
  source->number = request.size;
  vellumo::BuildDefaultEnvelopeDesign(*source->page, request.size);
  GiveBarcodesMailerId(request.mailer_id, *source->page);
  return xbase::Status::OK();
}

}  // namespace cli
