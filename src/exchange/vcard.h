// vCard import and export: the reader (vcard_reader.h), a card as an
// incoming address record, the record source the import run reads, and one
// address record written as a vCard 4.0.
#pragma once

#include <memory>
#include <string>

#include "addressbook/address_record.h"
#include "exchange/import_run.h"
#include "exchange/vcard_reader.h"

namespace vellumo {

// The card's values by address field:
// - N gives LNAME, FNAME, MIDDLE (the initial of the additional names) and
//   PREFIX; a card without N has its FN split into first and last name,
//   unless FN is the organisation's name;
// - ORG's name gives ORG, TITLE gives TITLE;
// - the preferred address (PREF, else the work address, else the first)
//   gives STREET (its first line), STREET2 (its further lines, the extended
//   address and the post office box), CITY, STATE, ZIP and COUNTRY;
// - the voice numbers, preferred first, give PHONE and PHONE2, the first fax
//   number FAX, and the preferred e-mail EMAIL;
// - NOTE is the memo, followed by one captioned line for each value that has
//   no field of its own ("Birthday: 1980-04-01", "Home address: ...",
//   "Mobile phone: ..."), so that nothing is dropped unseen.
// `line` is the line of the card's BEGIN.
IncomingRecord RecordFromVCard(const VCard& card);

// The records of every usable card; skipped() counts the cards without
// address data.
std::unique_ptr<RecordSource> VCardRecordSource(std::unique_ptr<VCardReader> reader);

// One vCard 4.0 in UTF-8, lines ended by CR LF and folded at 75 octets:
// N, FN, ORG, TITLE, ADR, TEL (voice, voice, fax), EMAIL, the fields no
// standard property holds (X-VELLUMO-DATE, -CODES, -USER1, -USER2) and the
// memo as NOTE. RecordFromVCard gives the record's fields back unchanged;
// the tag is not written.
std::string VCardFromRecord(const AddressRecord& record);

}  // namespace vellumo
