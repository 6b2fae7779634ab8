// Label set-ups through the shared set-up operations.
#include "labels/setup/setup_files.h"

namespace vellumo {
namespace {

const SetupKind<LabelSetup> kLabelSetups{kLabelDesignExtension, kMissingDesignFileMessage, CloneDescription,
                                         ReadLabelSetup,        CheckLabelSetup,           WriteLabelSetup};

}  // namespace

xbase::Status BeginNewSetup(const std::string& sysdata_dir, SetupEdit* edit, xbase::Env* env) {
  return BeginNewSetupOf(kLabelSetups, NewLabelSetup(), sysdata_dir, edit, env);
}

xbase::Status BeginSetupChange(const xbase::Table& table, const std::string& sysdata_dir, SetupEdit* edit,
                               xbase::Env* env) {
  return BeginSetupChangeOf(kLabelSetups, table, sysdata_dir, edit, env);
}

xbase::Status StoreSetup(xbase::Table& table, const std::string& sysdata_dir, const SetupEdit& edit,
                         const SaveDesign& save_design, xbase::Env* env) {
  return StoreSetupOf(kLabelSetups, table, sysdata_dir, edit, save_design, env);
}

std::string CloneDescription(std::string_view description) {
  std::string clone = "Clone of :" + std::string(description);
  if (clone.size() > kSetupDescriptionLimit) clone.resize(kSetupDescriptionLimit);
  return clone;
}

xbase::Status CloneLabelSetup(xbase::Table& table, const std::string& sysdata_dir, xbase::Env* env,
                              LabelSetup* clone) {
  return CloneSetupOf(kLabelSetups, table, sysdata_dir, env, clone);
}

xbase::Status DeleteLabelSetup(xbase::Table& table, const std::string& sysdata_dir, xbase::Env* env) {
  return DeleteSetupOf(kLabelSetups, table, sysdata_dir, env);
}

}  // namespace vellumo
