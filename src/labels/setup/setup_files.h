// A label set-up's row in the set-up table and its design file in sysdata
// go together: editing, cloning and deleting a set-up.
#pragma once

#include <string>
#include <string_view>

#include "labels/setup/label_setup.h"
#include "labels/setup/setup_rows.h"
#include "xbase/env.h"
#include "xbase/status.h"
#include "xbase/table.h"

namespace vellumo {

// Told when a set-up's design is to be printed or cloned and its file is
// gone.
inline constexpr const char* kMissingDesignFileMessage =
    "Label definition file has been removed from the sysdata directory";

// "Clone of :" followed by the description, cut to the description limit.
std::string CloneDescription(std::string_view description);

// A label set-up given to the label designer.
using SetupEdit = SetupEditOf<LabelSetup>;

// REQUIRES for all below: `table` is the set-up table; `env` is
// Env::Default() when null.

// A new set-up with a new design file name.
xbase::Status BeginNewSetup(const std::string& sysdata_dir, SetupEdit* edit, xbase::Env* env = nullptr);
// The table's current set-up; when its design file is missing the design
// starts empty under a new file name.
xbase::Status BeginSetupChange(const xbase::Table& table, const std::string& sysdata_dir, SetupEdit* edit,
                               xbase::Env* env = nullptr);

// Stores the edited set-up as StoreSetupOf does; CheckLabelSetup decides
// what can be stored.
xbase::Status StoreSetup(xbase::Table& table, const std::string& sysdata_dir, const SetupEdit& edit,
                         const SaveDesign& save_design, xbase::Env* env = nullptr);

// For the two below the table is positioned on the set-up.

// Adds a copy of the current set-up under CloneDescription, as
// CloneSetupOf does (NotFound with kMissingDesignFileMessage when its
// design file is missing).
xbase::Status CloneLabelSetup(xbase::Table& table, const std::string& sysdata_dir, xbase::Env* env = nullptr,
                              LabelSetup* clone = nullptr);

// Marks the current set-up's row deleted, commits, and removes its design
// file when there is one.
xbase::Status DeleteLabelSetup(xbase::Table& table, const std::string& sysdata_dir, xbase::Env* env = nullptr);

}  // namespace vellumo
