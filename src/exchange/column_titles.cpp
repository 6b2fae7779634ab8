// Column titles to address fields.
#include "exchange/column_titles.h"

#include <QHash>
#include <QRegularExpression>

#include "core/address_layout.h"

namespace vellumo {
namespace {

// Common column titles of contact exports, by the field they feed. Field
// names and display labels are added from the record layout.
struct Spelling {
  const char* field;
  const char* title;
};
constexpr Spelling kSpellings[] = {
    {"LNAME", "Surname"}, {"LNAME", "Family Name"}, {"LNAME", "Last"}, {"LNAME", "Family"},
    {"FNAME", "First"}, {"FNAME", "Given Name"}, {"FNAME", "Given"}, {"FNAME", "Forename"},
    {"MIDDLE", "Middle Name"}, {"MIDDLE", "Middle Initial"}, {"MIDDLE", "MI"}, {"MIDDLE", "Additional Name"},
    {"PREFIX", "Name Prefix"}, {"PREFIX", "Salutation"}, {"PREFIX", "Courtesy Title"}, {"PREFIX", "Honorific"},
    {"TITLE", "Job Title"}, {"TITLE", "Position"}, {"TITLE", "Job"}, {"TITLE", "Organization 1 - Title"},
    {"ORG", "Company"}, {"ORG", "Company Name"}, {"ORG", "Organisation"}, {"ORG", "Organization Name"},
    {"ORG", "Organization 1 - Name"}, {"ORG", "Business"}, {"ORG", "Employer"},
    {"STREET", "Street"}, {"STREET", "Address"}, {"STREET", "Street Address"}, {"STREET", "Address Line 1"},
    {"STREET", "Street 1"}, {"STREET", "Business Street"}, {"STREET", "Home Street"}, {"STREET", "Other Street"},
    {"STREET", "Address 1 - Street"}, {"STREET", "Mailing Street"}, {"STREET", "Mailing Address"},
    {"STREET2", "Street 2"}, {"STREET2", "Address Line 2"}, {"STREET2", "Business Street 2"},
    {"STREET2", "Home Street 2"}, {"STREET2", "Other Street 2"}, {"STREET2", "Address 1 - Extended Address"},
    {"CITY", "Town"}, {"CITY", "Business City"}, {"CITY", "Home City"}, {"CITY", "Other City"},
    {"CITY", "Address 1 - City"}, {"CITY", "Locality"}, {"CITY", "Mailing City"},
    {"STATE", "Province"}, {"STATE", "Region"}, {"STATE", "State/Province"}, {"STATE", "State or Province"},
    {"STATE", "Business State"}, {"STATE", "Home State"}, {"STATE", "Other State"},
    {"STATE", "Address 1 - Region"}, {"STATE", "Mailing State"}, {"STATE", "ST"}, {"STATE", "Prov"},
    {"ZIP", "ZIP Code"}, {"ZIP", "Postal Code"}, {"ZIP", "Postcode"}, {"ZIP", "Post Code"}, {"ZIP", "ZIP+4"},
    {"ZIP", "Business Postal Code"}, {"ZIP", "Home Postal Code"}, {"ZIP", "Other Postal Code"},
    {"ZIP", "Address 1 - Postal Code"}, {"ZIP", "Mailing Zip"}, {"ZIP", "Mailing Postal Code"},
    {"COUNTRY", "Country/Region"}, {"COUNTRY", "Business Country/Region"}, {"COUNTRY", "Home Country/Region"},
    {"COUNTRY", "Other Country/Region"}, {"COUNTRY", "Address 1 - Country"}, {"COUNTRY", "Mailing Country"},
    {"COUNTRY", "Nation"},
    {"PHONE", "Phone"}, {"PHONE", "Telephone"}, {"PHONE", "Business Phone"}, {"PHONE", "Home Phone"},
    {"PHONE", "Phone 1 - Value"}, {"PHONE", "Primary Phone"}, {"PHONE", "Work Phone"}, {"PHONE", "Tel"},
    {"PHONE", "Phone Number"}, {"PHONE", "Telephone Number"},
    {"PHONE2", "Mobile Phone"}, {"PHONE2", "Mobile"}, {"PHONE2", "Cell"}, {"PHONE2", "Cell Phone"},
    {"PHONE2", "Phone 2 - Value"}, {"PHONE2", "Business Phone 2"}, {"PHONE2", "Home Phone 2"},
    {"FAX", "Business Fax"}, {"FAX", "Home Fax"}, {"FAX", "Other Fax"}, {"FAX", "Fax Number"},
    {"FAX", "Facsimile"},
    {"EMAIL", "E-mail Address"}, {"EMAIL", "E-mail 1 - Value"}, {"EMAIL", "Primary Email"}, {"EMAIL", "Mail"},
    {"CODES", "Code"},
    {"USER1", "Comment"},
};

// Columns of the same exports that feed no field (the memo is not offered);
// they still make a first line read as a header.
constexpr const char* kOtherColumns[] = {
    "Name", "Full Name", "Display Name", "Suffix", "Name Suffix", "Nickname", "Initials", "Department",
    "Notes", "Note", "Birthday", "Anniversary", "Web Page", "Website", "Categories", "Group Membership",
    "Gender", "Spouse", "Children", "Language", "Location", "Office Location", "Profession", "Occupation",
    "Keywords", "Priority", "Private", "Sensitivity", "Mileage", "Hobby", "Account", "Billing Information",
    "Directory Server", "Manager's Name", "Assistant's Name", "Assistant's Phone", "Referred By",
    "Business Street 3", "Home Street 3", "Other Street 3", "Business Address PO Box", "Home Address PO Box",
    "Other Address PO Box", "Other Phone", "Car Phone", "Pager", "Callback", "ISDN", "Radio Phone",
    "TTY/TDD Phone", "Telex", "Company Main Phone", "E-mail Type", "E-mail Display Name", "E-mail 2 Address",
    "E-mail 2 Type", "E-mail 2 Display Name", "E-mail 3 Address", "E-mail 3 Type", "E-mail 3 Display Name",
    "Internet Free Busy", "Government ID Number", "Organizational ID Number", "Maiden Name", "Subject",
    "Photo", "Yomi Name", "Short Name", "Given Name Yomi", "Family Name Yomi", "Additional Name Yomi",
};

// Numbered columns of contact exports ("Phone 3 - Type", "Website 1 - Value").
const QRegularExpression& NumberedColumn() {
  static const QRegularExpression pattern(QStringLiteral("^[a-z]+[0-9]+-[a-z]+$"));
  return pattern;
}

QString Key(const QString& title) {
  QString key;
  key.reserve(title.size());
  for (QChar c : title) {
    if (c != u' ' && c != u'_' && c != u'-' && c != u'.') key.append(c.toLower());
  }
  return key;
}

// Key of every title that names a field -> the field's stored name.
const QHash<QString, QString>& FieldsByKey() {
  static const QHash<QString, QString> fields = [] {
    QHash<QString, QString> map;
    for (const AddressField& f : AddressFields()) {
      if (f.hidden || f.type != 'C') continue;
      map.insert(Key(QLatin1String(f.name)), QLatin1String(f.name));
      map.insert(Key(QString::fromUtf8(f.display_label)), QLatin1String(f.name));
    }
    for (const Spelling& s : kSpellings) map.insert(Key(QString::fromUtf8(s.title)), QLatin1String(s.field));
    return map;
  }();
  return fields;
}

bool IsOtherColumn(const QString& title) {
  static const QSet<QString> others = [] {
    QSet<QString> set;
    for (const char* column : kOtherColumns) set.insert(Key(QString::fromUtf8(column)));
    return set;
  }();
  const QString key = Key(title);
  return others.contains(key) || NumberedColumn().match(key).hasMatch();
}

const QString kTitleKey = QStringLiteral("title");

}  // namespace

QString AddressFieldForColumnTitle(const QString& title) { return FieldsByKey().value(Key(title.trimmed())); }

std::vector<QString> AddressFieldsForColumnTitles(const std::vector<QString>& titles) {
  std::vector<QString> fields;
  bool job_title_column = false;
  for (const QString& title : titles) {
    fields.push_back(AddressFieldForColumnTitle(title));
    if (fields.back() == QLatin1String("TITLE") && Key(title.trimmed()) != kTitleKey) job_title_column = true;
  }
  QSet<QString> taken;
  for (size_t i = 0; i < fields.size(); ++i) {
    QString& field = fields[i];
    if (job_title_column && Key(titles[i].trimmed()) == kTitleKey) field = QStringLiteral("PREFIX");
    if (field.isEmpty()) continue;
    if (taken.contains(field) && field.startsWith(QLatin1String("PHONE"))) {
      field = field == QLatin1String("PHONE") ? QStringLiteral("PHONE2") : QStringLiteral("PHONE");
    }
    if (taken.contains(field)) {
      field.clear();
    } else {
      taken.insert(field);
    }
  }
  return fields;
}

bool LooksLikeHeader(const std::vector<QString>& first_record) {
  int texts = 0;
  int fields = 0;
  int columns = 0;
  for (const QString& text : first_record) {
    if (text.trimmed().isEmpty()) continue;
    ++texts;
    if (!AddressFieldForColumnTitle(text).isEmpty()) {
      ++fields;
    } else if (IsOtherColumn(text)) {
      ++columns;
    }
  }
  return fields > 0 && 2 * (fields + columns) >= texts;
}

}  // namespace vellumo
