// Pictures of the envelope windows for the documentation: the envelope
// design window with the automation template on, and the "Print Envelope"
// window listing the set-up it made.
#pragma once

#include <QString>

namespace xbase {
class Table;
}

namespace vellumo::screenshot {

// Designs a #10 set-up from the default design (its window saved to
// `design_path`), stores it, and saves the "Print Envelope" window to
// `window_path`; false with a message on stderr on failure. `addresses` is
// the open sample address table the windows preview.
bool SaveEnvelopeWindows(xbase::Table& addresses, const QString& design_path, const QString& window_path);

}  // namespace vellumo::screenshot
