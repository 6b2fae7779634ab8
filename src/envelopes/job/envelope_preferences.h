// The envelope preferences: the feed method and the printer envelopes go
// to, kept in the settings file and put on the shared printer when the
// "Print Envelope" window opens and before every print or preview, and
// taken from it after "Envelope Print" and "Printer Setup".
#pragma once

#include "envelopes/feed_method.h"

namespace vellumo {

class SharedPrinter;

// Reads the feed method and the envelope printer. A stored printer is
// selected by its name (the entry's text before " on "), found inexactly;
// a stored source and paper are selected by name, inexactly; a stored
// orientation is set. Whatever is not stored, or not found, stays as the
// printer has it.
FeedMethod LoadEnvelopePreferences(SharedPrinter& printer);

// Writes the feed method and the printer's present state: its entry of
// the printer list, source and paper names (empty when the driver reports
// none) and orientation. A file that cannot be written is told to the user.
void SaveEnvelopePreferences(const FeedMethod& method, const SharedPrinter& printer);

// The printer's present state as SaveEnvelopePreferences writes it, with
// the feed method kept as stored (it may have changed since it was read).
void SaveEnvelopePrinterChoice(const SharedPrinter& printer);

// The envelope's page on the printer: its paper is asked for (a printer
// that refuses keeps its paper, which the warning of "Envelope Print"
// then points out), and the page turned as OrientEnvelopePage says.
void SetUpEnvelopePage(SharedPrinter& printer, int number, const FeedMethod& method);
// The page's orientation for the feed method: the envelope the way the
// design lies when the printer's paper is the envelope itself, else the
// method's own orientation.
void OrientEnvelopePage(SharedPrinter& printer, int number, const FeedMethod& method);

}  // namespace vellumo
