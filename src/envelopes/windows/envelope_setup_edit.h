// Designing an envelope set-up: its design is put on an envelope page,
// shown in the design window, and the set-up stored with it when saved.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "envelopes/envelope_setup.h"
#include "xbase/table.h"

namespace vellumo {

class TEnvelopeDesignScreen;

// Shows the design window modally; true when the user saved.
using RunEnvelopeDesign = std::function<bool(TEnvelopeDesignScreen&)>;

// Opens the design window for `edit`: the selected printer's page size and
// unprintable margins go on the page for the margin guide; a new set-up (or
// one whose design file is missing) starts from the default design of its
// size (BuildDefaultEnvelopeDesign), an existing one from its design file;
// the data-bound objects show the current record of `addresses` (may be
// null). On "Save" the row and the design file are stored
// (StoreEnvelopeSetup) and true is returned; on "Cancel" nothing is stored
// and false is returned. Errors are told to the user. `run` shows the
// window (tests put in their own); by default it runs modally.
bool ModifyEnvelopeSetup(xbase::Table& setups, const std::string& sysdata_dir, EnvelopeSetupEdit edit,
                         xbase::Table* addresses, QWidget* parent, const RunEnvelopeDesign& run = {});

}  // namespace vellumo
