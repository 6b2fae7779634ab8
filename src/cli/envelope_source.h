// What vellumo-cli envelopes prints: the envelope size and its design,
// from an envelope set-up of the home's ENVELOPE.DBF with its design file,
// or from a size with the design a new set-up starts with.
#pragma once

#include <QTemporaryDir>
#include <memory>

#include "design/model/data_panel.h"
#include "envelope_request.h"
#include "xbase/status.h"

namespace cli {

struct EnvelopeSource {
  int number = 0;  // the envelope's paper number
  // The page's work files live here and go with it.
  std::unique_ptr<QTemporaryDir> scratch;
  std::unique_ptr<vellumo::design::TGDataPanel> page;
};

// NotFound naming what is missing: the set-up table, the set-up, its
// design file (with the message the envelope window gives); Corruption for
// a set-up whose size no envelope has or a design file that cannot be read.
xbase::Status LoadEnvelopeSource(const EnvelopeRequest& request, EnvelopeSource* source);

}  // namespace cli
