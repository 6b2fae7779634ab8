// Finding a set-up of a system table (LABEL.DBF, ENVELOPE.DBF) by its
// description, for the printing commands' --setup, and reading the design
// files the commands print.
#pragma once

#include <memory>
#include <string>

#include "design/model/base_panel.h"
#include "xbase/status.h"
#include "xbase/table.h"

namespace cli {

// Opens the set-up table `path` read-only, deleted rows hidden, and leaves
// it on the first row whose DESCRIPT is `name` (UTF-8), case and trailing
// blanks not counting. `kind` names the set-ups in messages ("label"):
// NotFound "cannot open the label set-ups PATH: ..." or "no label set-up
// named "NAME" in PATH".
xbase::Status OpenSetupNamed(const std::string& path, const std::string& name, const std::string& kind,
                             std::unique_ptr<xbase::Table>* table);

// Loads the design file `path` onto `page`; Corruption "cannot read the
// design PATH: ..." when it cannot be read.
xbase::Status LoadDesignFile(const std::string& path, vellumo::design::TGBasePanel& page);

}  // namespace cli
