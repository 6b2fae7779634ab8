// Finding a label run's set-up or stock and loading its design.
#include "label_source.h"

#include <filesystem>

#include "labels/printing/default_label_design.h"
#include "labels/setup/design_file_names.h"
#include "labels/setup/label_setup.h"
#include "labels/setup/setup_files.h"
#include "mailer_id.h"
#include "setup_lookup.h"
#include "stock_lookup.h"
#include "xbase/codepage.h"

namespace cli {
namespace {

constexpr char kSetupTableName[] = "LABEL.DBF";

xbase::Status FindSetup(const std::string& sysdata, const std::string& name, vellumo::LabelSetup* setup) {
  std::unique_ptr<xbase::Table> table;
  XBASE_RETURN_IF_ERROR(OpenSetupNamed(sysdata + kSetupTableName, name, "label", &table));
  return vellumo::ReadLabelSetup(*table, setup);
}

// The set-up's stock and its design file.
xbase::Status FromSetup(const LabelRequest& request, LabelSource* source) {
  const std::string sysdata = SystemDataPath(request.home);
  vellumo::LabelSetup setup;
  XBASE_RETURN_IF_ERROR(FindSetup(sysdata, request.setup, &setup));
  source->stock = setup.stock;
  XBASE_RETURN_IF_ERROR(vellumo::CheckSheetPositions(source->stock.geometry));
  if (!vellumo::DesignFileExists(xbase::Env::Default(), sysdata, setup.design_file)) {
    return xbase::Status::NotFound(vellumo::kMissingDesignFileMessage);
  }
  source->page->FitToStock(source->stock.geometry);
  return LoadDesignFile(vellumo::DesignFilePath(sysdata, setup.design_file), *source->page);
}

// The catalogue stock with the given design, or the default one.
xbase::Status FromStock(const LabelRequest& request, LabelSource* source) {
  XBASE_RETURN_IF_ERROR(
      FindStock(StockCataloguePath(request.home), xbase::Utf8ToWindows1252(request.stock), &source->stock));
  XBASE_RETURN_IF_ERROR(vellumo::CheckSheetPositions(source->stock.geometry));
  source->page->FitToStock(source->stock.geometry);
  if (request.design_file.empty()) {
    vellumo::BuildDefaultLabelDesign(*source->page, source->stock.geometry);
    GiveBarcodesMailerId(request.mailer_id, *source->page);
    return xbase::Status::OK();
  }
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(request.design_file, ignored)) {
    return xbase::Status::NotFound("no design file " + request.design_file);
  }
  return LoadDesignFile(request.design_file, *source->page);
}

}  // namespace

xbase::Status LoadLabelSource(const LabelRequest& request, LabelSource* source) {
  source->scratch = std::make_unique<QTemporaryDir>();
  if (!source->scratch->isValid()) {
    return xbase::Status::IOError("cannot make a scratch folder: " + source->scratch->errorString().toStdString());
  }
  source->page = std::make_unique<vellumo::design::TGLabelPanel>(source->scratch->path().toStdString());
  return request.setup.empty() ? FromStock(request, source) : FromSetup(request, source);
}

}  // namespace cli
