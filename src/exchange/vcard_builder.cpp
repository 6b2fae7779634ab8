// Filling a VCard from its properties.
#include "exchange/vcard_builder.h"

#include <algorithm>
#include <array>

#include "exchange/vcard_own_fields.h"
#include "exchange/vcard_text.h"

namespace vellumo {
namespace {

// Further properties kept as captioned texts.
struct OtherProperty {
  const char* name;
  const char* caption;
};
constexpr std::array<OtherProperty, 5> kOthers = {{{"NICKNAME", "Nickname"},
                                                   {"ROLE", "Role"},
                                                   {"URL", "Web"},
                                                   {"CATEGORIES", "Categories"},
                                                   {"ANNIVERSARY", "Anniversary"}}};

constexpr std::array<const char*, 12> kRead = {"VERSION", "N",     "FN",   "ORG",  "TITLE", "ADR",
                                               "TEL",     "EMAIL", "NOTE", "BDAY", "AGENT", "X-ABLABEL"};

bool IsOwnField(std::string_view name) {
  if (name.substr(0, kOwnPropertyPrefix.size()) != kOwnPropertyPrefix) return false;
  for (const char* field : kOwnPropertyFields) {
    if (name.substr(kOwnPropertyPrefix.size()) == field) return true;
  }
  return false;
}

// The value's bytes, quoted-printable decoded into *storage when so marked.
std::string_view RawBytes(const VCardProperty& property, std::string* storage) {
  if (property.encoding != VCardEncoding::kQuotedPrintable) return property.value;
  *storage = DecodeQuotedPrintable(property.value);
  return *storage;
}

QString Text(const VCardProperty& property) {
  std::string decoded;
  return DecodeCharset(Unescape(RawBytes(property, &decoded)), property.charset);
}

// One component's list of values as one text: a single value as it is,
// several trimmed and joined by `separator`, empty ones left out.
QString Joined(const std::vector<std::string>& items, const std::string& charset, const QString& separator) {
  if (items.size() == 1) return DecodeCharset(items.front(), charset);
  QStringList parts;
  for (const std::string& item : items) {
    QString text = DecodeCharset(item, charset).trimmed();
    if (!text.isEmpty()) parts.push_back(text);
  }
  return parts.join(separator);
}

class Components {
 public:
  explicit Components(const VCardProperty& property) : charset_(property.charset) {
    std::string decoded;
    parts_ = SplitComponents(RawBytes(property, &decoded));
  }
  [[nodiscard]] int size() const { return static_cast<int>(parts_.size()); }
  [[nodiscard]] QString At(int i, const QString& separator) const {
    return i < size() ? Joined(parts_[i], charset_, separator) : QString();
  }

 private:
  VCardComponents parts_;
  std::string charset_;
};

QStringList Types(const VCardProperty& property) {
  QStringList types;
  for (const std::string& type : property.types) types.push_back(QString::fromStdString(type));
  return types;
}

// "tel:+1-555-0100" and "mailto:a@b.example" without their scheme.
QString WithoutScheme(QString text, const QString& scheme) {
  text = text.trimmed();
  if (text.startsWith(scheme, Qt::CaseInsensitive)) text.remove(0, scheme.size());
  return text;
}

// "_$!<Mobile>!$_" is how some programs mark their own standard labels.
QString CleanLabel(QString label) {
  label = label.trimmed();
  if (label.startsWith(QLatin1String("_$!<")) && label.endsWith(QLatin1String(">!$_"))) {
    label = label.mid(4, label.size() - 8);
  }
  return label;
}

}  // namespace

bool VCardBuilder::Wanted(std::string_view name) {
  for (const char* read : kRead) {
    if (EqualsUpper(name, read)) return true;
  }
  for (const OtherProperty& other : kOthers) {
    if (EqualsUpper(name, other.name)) return true;
  }
  if (name.size() > kOwnPropertyPrefix.size() &&
      EqualsUpper(name.substr(0, kOwnPropertyPrefix.size()), kOwnPropertyPrefix))
    return true;
  return false;
}

void VCardBuilder::Add(const VCardProperty& property) {
  const std::string& name = property.name;
  const QString group = QString::fromUtf8(property.group.data(), static_cast<qsizetype>(property.group.size()));
  const QString blank = QStringLiteral(" ");
  if (name == "VERSION") {
    card_->version = Text(property).trimmed();
  } else if (name == "N") {
    Components n(property);
    card_->family = n.At(0, blank);
    card_->given = n.At(1, blank);
    card_->additional = n.At(2, blank);
    card_->prefixes = n.At(3, blank);
    card_->suffixes = n.At(4, blank);
  } else if (name == "FN") {
    if (card_->formatted.isEmpty()) card_->formatted = Text(property);
  } else if (name == "ORG") {
    if (!card_->organisation.isEmpty()) return;
    Components org(property);
    for (int i = 0; i < org.size(); ++i) card_->organisation.push_back(org.At(i, QStringLiteral(",")));
    while (!card_->organisation.isEmpty() && card_->organisation.back().trimmed().isEmpty()) {
      card_->organisation.pop_back();
    }
  } else if (name == "TITLE") {
    QString title = Text(property);
    if (card_->title.isEmpty()) {
      card_->title = title;
    } else if (!title.isEmpty()) {
      card_->others.emplace_back(QStringLiteral("Title"), title);
    }
  } else if (name == "ADR") {
    Components adr(property);
    VCardAddress address;
    address.po_box = adr.At(0, QStringLiteral(","));
    address.extended = adr.At(1, QStringLiteral(","));
    address.street = adr.At(2, QStringLiteral("\n"));
    address.locality = adr.At(3, QStringLiteral(","));
    address.region = adr.At(4, QStringLiteral(","));
    address.postal_code = adr.At(5, QStringLiteral(","));
    address.country = adr.At(6, QStringLiteral(","));
    address.types = Types(property);
    address.pref = property.pref;
    address.group = group;
    if (!address.IsEmpty()) card_->addresses.push_back(std::move(address));
  } else if (name == "TEL" || name == "EMAIL") {
    bool phone = name == "TEL";
    VCardValue value;
    value.text = WithoutScheme(Text(property), phone ? QStringLiteral("tel:") : QStringLiteral("mailto:"));
    if (value.text.isEmpty()) return;
    value.types = Types(property);
    value.pref = property.pref;
    value.group = group;
    (phone ? card_->phones : card_->emails).push_back(std::move(value));
  } else if (name == "NOTE") {
    QString note = Text(property);
    if (note.isEmpty()) return;
    card_->note += (card_->note.isEmpty() ? QString() : QStringLiteral("\n")) + note;
  } else if (name == "BDAY") {
    if (card_->birthday.isEmpty()) card_->birthday = Text(property).trimmed();
  } else if (name == "X-ABLABEL") {
    if (!group.isEmpty()) group_labels_.insert(group.toLower(), CleanLabel(Text(property)));
  } else if (IsOwnField(name)) {
    card_->own_fields.emplace_back(QString::fromLatin1(name.substr(kOwnPropertyPrefix.size())), Text(property));
  } else {
    for (const OtherProperty& other : kOthers) {
      if (name != other.name) continue;
      QString text = name == "CATEGORIES" ? Components(property).At(0, QStringLiteral(", ")) : Text(property);
      if (!text.trimmed().isEmpty()) card_->others.emplace_back(QLatin1String(other.caption), text.trimmed());
    }
  }
}

void VCardBuilder::Finish() {
  if (group_labels_.isEmpty()) return;
  auto label_of = [this](const QString& group) { return group_labels_.value(group.toLower()); };
  for (VCardValue& phone : card_->phones) phone.label = label_of(phone.group);
  for (VCardValue& email : card_->emails) email.label = label_of(email.group);
  for (VCardAddress& address : card_->addresses) address.label = label_of(address.group);
}

namespace {

// Holds a letter or a digit: blanks and punctuation alone make no address.
bool Meaningful(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

}  // namespace

bool VCardAddress::IsEmpty() const {
  return !Meaningful(po_box) && !Meaningful(extended) && !Meaningful(street) && !Meaningful(locality) &&
         !Meaningful(region) && !Meaningful(postal_code) && !Meaningful(country);
}

bool VCard::HasAddressData() const {
  for (const QString* text : {&family, &given, &additional, &prefixes, &suffixes, &formatted, &title}) {
    if (Meaningful(*text)) return true;
  }
  auto meaningful_value = [](const VCardValue& value) { return Meaningful(value.text); };
  return std::any_of(organisation.begin(), organisation.end(), Meaningful) || !addresses.empty() ||
         std::any_of(phones.begin(), phones.end(), meaningful_value) ||
         std::any_of(emails.begin(), emails.end(), meaningful_value) || !own_fields.empty();
}

}  // namespace vellumo
