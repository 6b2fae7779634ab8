// The envelope page's size and the design a new envelope set-up starts
// with: the sender's return address at the top left, the record's mailing
// address in the address zone of the automation template, and the
// record's Intelligent Mail barcode in the barcode clear zone, so that an
// envelope printed unchanged can be read by the Postal Service's machines.
#pragma once

#include "design/model/data_panel.h"

namespace vellumo {

// The return address a new design shows until the user types their own.
inline constexpr const char* kReturnAddressLines[] = {"Your Name", "Street Address", "City, State ZIP"};
// Objects keep this far inside their zones (inches).
inline constexpr double kZoneInset = 0.125;
// The mailing address block is at most this wide (inches).
inline constexpr double kAddressBlockWidth = 4.0;

// Sizes the page to the envelope's design size, round(inches × ScreenPPI)
// units each way, and moves objects that now fall outside back inside.
// Nothing changes for a number no envelope has.
void FitPageToEnvelope(design::TGDataPanel& page, int number);

// Replaces the page's objects by the default design on an envelope of
// size `number` (the page is fitted to it first). The address block holds
// the name, company, street lines, city, state and ZIP (and a country
// when the record has one) and shrinks to fit; the barcode encodes the
// record's "ZIP" and "STREET" and prints once its mailer identifier is set.
void BuildDefaultEnvelopeDesign(design::TGDataPanel& page, int number);

}  // namespace vellumo
