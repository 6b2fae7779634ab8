// A vCard as an incoming address record.
#include <QRegularExpression>
#include <algorithm>
#include <climits>

#include "exchange/vcard.h"

namespace vellumo {
namespace {

// Types that say how a value is reached, not whose it is: left out of captions.
const QStringList& TechnicalTypes() {
  static const QStringList types = {"pref", "voice",  "internet", "x400", "fax", "text",
                                    "msg",  "postal", "parcel",   "intl", "dom"};
  return types;
}

// Kinds of number that do not take a voice call.
const QStringList& NonVoiceTypes() {
  static const QStringList types = {"fax", "pager", "modem", "bbs", "textphone"};
  return types;
}

bool HasType(const QStringList& types, const QString& type) { return types.contains(type, Qt::CaseInsensitive); }

bool IsFax(const VCardValue& phone) { return HasType(phone.types, QStringLiteral("fax")); }

bool IsVoice(const VCardValue& phone) {
  if (IsFax(phone)) return false;
  if (HasType(phone.types, QStringLiteral("voice"))) return true;
  return std::none_of(NonVoiceTypes().begin(), NonVoiceTypes().end(),
                      [&phone](const QString& type) { return HasType(phone.types, type); });
}

int Rank(int pref) { return pref > 0 ? pref : INT_MAX; }

// The items, the most preferred first, otherwise in file order.
template <class Item>
std::vector<const Item*> ByPreference(const std::vector<Item>& items) {
  std::vector<const Item*> ordered;
  for (const Item& item : items) ordered.push_back(&item);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Item* a, const Item* b) { return Rank(a->pref) < Rank(b->pref); });
  return ordered;
}

QString Capitalised(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

// "Home address", "Mobile phone", "Work fax", "Email": the label the
// writing program gave the value, or its types, before what it is.
QString Caption(const QString& label, const QStringList& types, const QString& noun) {
  QStringList words;
  if (!label.trimmed().isEmpty()) {
    words.push_back(label.trimmed());
  } else {
    for (const QString& type : types) {
      if (TechnicalTypes().contains(type, Qt::CaseInsensitive) || type.startsWith(QLatin1String("x-"))) continue;
      words.push_back(type == QLatin1String("cell") ? QStringLiteral("mobile") : type);
    }
  }
  if (words.isEmpty()) return Capitalised(noun);
  return Capitalised(words.join(QLatin1Char(' ')) + QLatin1Char(' ') + noun);
}

// The parts that hold something: one of them as it is, several trimmed
// and joined by `separator`.
QString JoinFilled(const QStringList& parts, const QString& separator) {
  QStringList filled;
  for (const QString& part : parts) {
    if (!part.trimmed().isEmpty()) filled.push_back(part);
  }
  if (filled.size() == 1) return filled.front();
  for (QString& part : filled) part = part.trimmed();
  return filled.join(separator);
}

// Line breaks (CR LF, CR, LF) as LF.
QString WithLineFeeds(QString text) {
  if (!text.contains(QLatin1Char('\r'))) return text;
  return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QStringList Lines(const QString& text) { return WithLineFeeds(text).split(QLatin1Char('\n')); }

// A text for a one-line field: its lines joined by ", ".
QString OneLine(const QString& text) {
  if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) return text;
  return JoinFilled(Lines(text), QStringLiteral(", "));
}

// The first letter or digit, in upper case; "" when none.
QString Initial(const QString& names) {
  for (QChar c : names) {
    if (c.isLetterOrNumber()) return QString(c.toUpper());
  }
  return {};
}

bool IsInitialOnly(QString names) {
  names.remove(QLatin1Char('.'));
  return names.trimmed().size() <= 1;
}

bool IsHonorific(const QString& word) {
  static const QStringList words = {"mr", "mrs", "ms", "miss", "mx", "dr", "prof", "rev", "sir", "fr"};
  QString bare = word;
  bare.remove(QLatin1Char('.'));
  return words.contains(bare, Qt::CaseInsensitive);
}

bool IsSuffix(const QString& word) {
  static const QStringList words = {"jr", "sr", "ii", "iii", "iv", "phd", "md", "esq"};
  QString bare = word;
  bare.remove(QLatin1Char('.'));
  return words.contains(bare, Qt::CaseInsensitive);
}

// A record being filled, with the memo lines of the values that have no field.
class RecordFiller {
 public:
  void Set(const char* field, const QString& value) {
    QString text = OneLine(value);
    if (!text.trimmed().isEmpty()) record_.values.emplace_back(QLatin1String(field), text);
  }
  void Mention(const QString& caption, const QString& value) {
    if (!value.trimmed().isEmpty()) extras_.push_back(caption + QStringLiteral(": ") + OneLine(value).trimmed());
  }
  IncomingRecord Finish(const QString& note, int64_t line) {
    QStringList memo;
    if (!note.isEmpty()) memo.push_back(WithLineFeeds(note));
    memo += extras_;
    record_.memo = memo.join(QLatin1Char('\n'));
    record_.has_memo = !record_.memo.isEmpty();
    record_.line = line;
    return std::move(record_);
  }

 private:
  IncomingRecord record_;
  QStringList extras_;
};

// A card without N: its FN read as "First Last", "Last, First" or
// "Dr. First M. Last Jr.".
void NamesFromFormatted(const VCard& card, RecordFiller* filler) {
  QString formatted = card.formatted.simplified();
  if (formatted.isEmpty()) return;
  if (!card.organisation.isEmpty() &&
      formatted.compare(card.organisation.front().simplified(), Qt::CaseInsensitive) == 0) {
    return;  // a company's card
  }
  QStringList words = formatted.split(QLatin1Char(' '));
  bool dropped = false;
  if (words.size() > 2 && IsSuffix(words.back())) {
    words.removeLast();
    dropped = true;
    if (words.back().endsWith(QLatin1Char(','))) words.back().chop(1);
  }
  QString last;
  auto comma = std::find_if(words.begin(), words.end(), [](const QString& w) { return w.endsWith(QLatin1Char(',')); });
  if (comma != words.end() && comma + 1 != words.end()) {
    QStringList family(words.begin(), comma + 1);
    last = family.join(QLatin1Char(' '));
    last.chop(1);
    words = QStringList(comma + 1, words.end());
  } else {
    last = words.takeLast();
  }
  filler->Set("LNAME", last);
  if (!words.isEmpty() && IsHonorific(words.front())) filler->Set("PREFIX", words.takeFirst());
  if (words.size() > 1 && IsInitialOnly(words.back())) filler->Set("MIDDLE", Initial(words.takeLast()));
  filler->Set("FNAME", words.join(QLatin1Char(' ')));
  if (dropped) filler->Mention(QStringLiteral("Full name"), formatted);
}

void AddNames(const VCard& card, RecordFiller* filler) {
  bool has_n = !(card.family + card.given + card.additional + card.prefixes + card.suffixes).trimmed().isEmpty();
  if (!has_n) {
    NamesFromFormatted(card, filler);
    return;
  }
  filler->Set("LNAME", card.family);
  filler->Set("FNAME", card.given);
  filler->Set("MIDDLE", Initial(card.additional));
  filler->Set("PREFIX", card.prefixes);
  if (!card.suffixes.trimmed().isEmpty() || !IsInitialOnly(card.additional)) {
    QString full = card.formatted.trimmed();
    if (full.isEmpty()) {
      full = JoinFilled({card.prefixes, card.given, card.additional, card.family, card.suffixes}, QStringLiteral(" "));
    }
    filler->Mention(QStringLiteral("Full name"), full);
  }
}

QString PostOfficeBox(const QString& box) {
  static const QRegularExpression kDigits(QStringLiteral("^\\s*\\d+\\s*$"));
  return kDigits.match(box).hasMatch() ? QStringLiteral("PO Box ") + box.trimmed() : box;
}

// Street lines, then the extended address and the post office box.
QStringList StreetLines(const VCardAddress& address) {
  QStringList lines = address.street.contains(QLatin1Char('\n')) ? Lines(address.street) : QStringList{address.street};
  lines.push_back(address.extended);
  lines.push_back(PostOfficeBox(address.po_box));
  lines.erase(std::remove_if(lines.begin(), lines.end(), [](const QString& l) { return l.trimmed().isEmpty(); }),
              lines.end());
  return lines;
}

QString AddressLine(const VCardAddress& address) {
  QString city = JoinFilled({address.locality, address.region}, QStringLiteral(", "));
  city = JoinFilled({city, address.postal_code}, QStringLiteral(" "));
  QStringList parts = StreetLines(address);
  parts << city << address.country;
  return JoinFilled(parts, QStringLiteral(", "));
}

const VCardAddress* PreferredAddress(const VCard& card) {
  if (card.addresses.empty()) return nullptr;
  const VCardAddress* first = ByPreference(card.addresses).front();
  if (first->pref > 0) return first;
  for (const VCardAddress& address : card.addresses) {
    if (HasType(address.types, QStringLiteral("work"))) return &address;
  }
  return &card.addresses.front();
}

void AddAddresses(const VCard& card, RecordFiller* filler) {
  const VCardAddress* chosen = PreferredAddress(card);
  if (!chosen) return;
  QStringList lines = StreetLines(*chosen);
  if (!lines.isEmpty()) filler->Set("STREET", lines.takeFirst());
  filler->Set("STREET2", JoinFilled(lines, QStringLiteral(", ")));
  filler->Set("CITY", chosen->locality);
  filler->Set("STATE", chosen->region);
  filler->Set("ZIP", chosen->postal_code);
  filler->Set("COUNTRY", chosen->country);
  for (const VCardAddress& address : card.addresses) {
    if (&address != chosen) filler->Mention(Caption(address.label, address.types, "address"), AddressLine(address));
  }
}

void AddPhones(const VCard& card, RecordFiller* filler) {
  const char* voice_fields[] = {"PHONE", "PHONE2"};
  size_t voices = 0;
  bool fax_set = false;
  for (const VCardValue* phone : ByPreference(card.phones)) {
    if (IsVoice(*phone) && voices < std::size(voice_fields)) {
      filler->Set(voice_fields[voices++], phone->text);
    } else if (IsFax(*phone) && !fax_set) {
      filler->Set("FAX", phone->text);
      fax_set = true;
    } else {
      filler->Mention(Caption(phone->label, phone->types, IsFax(*phone) ? "fax" : "phone"), phone->text);
    }
  }
}

void AddEmails(const VCard& card, RecordFiller* filler) {
  bool first = true;
  for (const VCardValue* email : ByPreference(card.emails)) {
    if (first) {
      filler->Set("EMAIL", email->text);
      first = false;
    } else {
      filler->Mention(Caption(email->label, email->types, "email"), email->text);
    }
  }
}

// "19800401" and "1980-04-01T00:00:00Z" as "1980-04-01"; others as written.
QString BirthdayText(const QString& bday) {
  static const QRegularExpression kBasic(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
  static const QRegularExpression kExtended(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})T"));
  if (auto m = kBasic.match(bday); m.hasMatch()) return m.captured(1) + '-' + m.captured(2) + '-' + m.captured(3);
  if (auto m = kExtended.match(bday); m.hasMatch()) return m.captured(1);
  return bday;
}

}  // namespace

IncomingRecord RecordFromVCard(const VCard& card) {
  RecordFiller filler;
  AddNames(card, &filler);
  if (!card.organisation.isEmpty()) filler.Set("ORG", card.organisation.front());
  filler.Set("TITLE", card.title);
  filler.Mention(QStringLiteral("Department"), JoinFilled(card.organisation.mid(1), QStringLiteral(", ")));
  AddAddresses(card, &filler);
  AddPhones(card, &filler);
  AddEmails(card, &filler);
  for (const auto& [field, value] : card.own_fields) filler.Set(field.toLatin1().constData(), value);
  filler.Mention(QStringLiteral("Birthday"), BirthdayText(card.birthday));
  for (const auto& [caption, value] : card.others) filler.Mention(caption, value);
  return filler.Finish(card.note, card.line);
}

}  // namespace vellumo
