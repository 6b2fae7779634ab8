// The contents of vCard files (versions 2.1, 3.0 and 4.0) as plain values,
// and the reader that takes a file apart into cards. The reader needs
// nothing but Qt Core, so that it can be fuzzed on its own.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellumo {

class VCardLines;

// One TEL or EMAIL of a card.
struct VCardValue {
  QString text;
  QStringList types;  // lower case, as written: "work", "voice", "fax", "cell", "internet" ...
  int pref = 0;       // 1 is the most preferred (PREF=1, TYPE=pref); 0 when not marked
  QString group;      // the item group it belongs to ("item1"), "" for none
  QString label;      // the label the writing program gave its group (X-ABLabel), "" for none
};

// One ADR of a card. Every text is decoded; a street of several lines (or
// of a list of values) holds them separated by "\n".
struct VCardAddress {
  QString po_box, extended, street, locality, region, postal_code, country;
  QStringList types;
  int pref = 0;
  QString group;
  QString label;
  [[nodiscard]] bool IsEmpty() const;
};

struct VCard {
  QString version;  // as written ("2.1", "3.0", "4.0"), "" when the card has none
  // N, each part's list of values joined by a blank.
  QString family, given, additional, prefixes, suffixes;
  QString formatted;         // FN
  QStringList organisation;  // ORG: the name, then its units
  QString title;             // TITLE
  std::vector<VCardAddress> addresses;
  std::vector<VCardValue> phones, emails;
  QString note;      // NOTE; several are joined by a line break
  QString birthday;  // BDAY as written
  // Further texts worth keeping, in file order: a caption ("Nickname",
  // "Web") and the value.
  std::vector<std::pair<QString, QString>> others;
  // Values of this program's own properties (X-VELLUMO-CODES ...): the
  // address field's stored name and the value.
  std::vector<std::pair<QString, QString>> own_fields;
  int64_t line = 0;  // line of its BEGIN:VCARD, from 1

  // N, FN, ORG, TITLE, an address, a phone or an e-mail holds a letter or
  // a digit. A note or birthday alone does not make an address.
  [[nodiscard]] bool HasAddressData() const;
};

// Reads every card of a .vcf text in order. Folded lines (CR LF, LF or CR
// then a blank), escapes, parameters with and without names, 2.1's
// QUOTED-PRINTABLE with soft line breaks and its CHARSET, item groups, a
// byte-order mark (UTF-8, UTF-16) and a last card without END are all read.
// Binary values (PHOTO, LOGO, SOUND, KEY) are passed over without being
// copied or decoded, and so is a card nested in another (2.1's AGENT).
// A card that holds no address data is skipped and counted. Work is linear
// in the size of the text; nothing recurses.
class VCardReader {
 public:
  ~VCardReader();
  VCardReader(const VCardReader&) = delete;
  VCardReader& operator=(const VCardReader&) = delete;

  // Reads the whole file. false with *error: "Unable to open the file " +
  // path, or path + " is not a vCard file" when no BEGIN:VCARD begins it
  // (blank lines aside) or it holds NUL bytes.
  static bool Open(const QString& path, std::unique_ptr<VCardReader>* reader, QString* error);
  // A reader over text held in memory (tests, fuzzing, the command line).
  static std::unique_ptr<VCardReader> FromBytes(std::string bytes);
  // True when `bytes` (the start of a file, after any byte-order mark)
  // look like a vCard file, as Open requires.
  static bool LooksLikeVCard(std::string_view bytes);

  // The next card with address data; false at the end of the text.
  bool Next(VCard* card);
  // Cards passed over so far because they held no address data.
  [[nodiscard]] int skipped() const { return skipped_; }
  // Reading from memory never fails once the file is read; "" always.
  [[nodiscard]] QString error() const { return {}; }
  // Share of the text read, 0 to 100.
  [[nodiscard]] int Percent() const;

 private:
  explicit VCardReader(std::string text);
  // Reads the card whose BEGIN:VCARD was just read.
  void ReadCard(VCard* card);

  std::string text_;  // UTF-8 or 8-bit text, byte-order mark removed
  std::unique_ptr<VCardLines> lines_;
  bool begin_pending_ = false;  // a BEGIN:VCARD ended the card before it
  int64_t pending_line_ = 0;
  int skipped_ = 0;
};

}  // namespace vellumo
