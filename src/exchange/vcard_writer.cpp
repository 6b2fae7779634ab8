// One address record written as a vCard 4.0.
#include "exchange/vcard.h"
#include "exchange/vcard_own_fields.h"

namespace vellumo {
namespace {

// Content lines longer than this many octets are folded.
constexpr size_t kFoldOctets = 75;

// A text value with \ , ; and line breaks escaped.
std::string Escaped(const QString& text) {
  std::string out;
  QByteArray utf8 = text.toUtf8();
  out.reserve(static_cast<size_t>(utf8.size()));
  for (qsizetype i = 0; i < utf8.size(); ++i) {
    char c = utf8[i];
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case ',':
        out += "\\,";
        break;
      case ';':
        out += "\\;";
        break;
      case '\r':
        if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        out += "\\n";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Appends `line` folded at 75 octets (never inside a UTF-8 sequence), CR LF
// after each part and a blank before each continuation.
void AppendFolded(std::string_view line, std::string* out) {
  size_t limit = kFoldOctets;
  while (line.size() > limit) {
    size_t cut = limit;
    while (cut > 1 && IsContinuationByte(line[cut])) --cut;
    out->append(line.substr(0, cut));
    out->append("\r\n ");
    line.remove_prefix(cut);
    limit = kFoldOctets - 1;  // the blank counts
  }
  out->append(line);
  out->append("\r\n");
}

class CardText {
 public:
  void Add(std::string_view name, const std::string& value) { AppendFolded(std::string(name) + ':' + value, &text_); }
  void AddIfFilled(std::string_view name, const QString& value) {
    if (!value.isEmpty()) Add(name, Escaped(value));
  }
  std::string Finish() { return std::move(text_); }

 private:
  std::string text_;
};

QString FormattedName(const AddressRecord& record) {
  QStringList parts;
  for (const char* field : {"PREFIX", "FNAME", "MIDDLE", "LNAME"}) {
    QString text = record.Get(QLatin1String(field)).trimmed();
    if (!text.isEmpty()) parts.push_back(text);
  }
  return parts.isEmpty() ? record.Get(QStringLiteral("ORG")).trimmed() : parts.join(QLatin1Char(' '));
}

}  // namespace

std::string VCardFromRecord(const AddressRecord& record) {
  auto field = [&record](const char* name) { return record.Get(QLatin1String(name)); };
  CardText card;
  card.Add("BEGIN", "VCARD");
  card.Add("VERSION", "4.0");
  card.Add("N", Escaped(field("LNAME")) + ';' + Escaped(field("FNAME")) + ';' + Escaped(field("MIDDLE")) + ';' +
                    Escaped(field("PREFIX")) + ';');
  card.Add("FN", Escaped(FormattedName(record)));
  card.AddIfFilled("ORG", field("ORG"));
  card.AddIfFilled("TITLE", field("TITLE"));
  std::string adr;
  bool any_address = false;
  for (const char* part : {"STREET2", "STREET", "CITY", "STATE", "ZIP", "COUNTRY"}) {
    adr += ';' + Escaped(field(part));
    any_address = any_address || !field(part).isEmpty();
  }
  if (any_address) card.Add("ADR", adr);
  card.AddIfFilled("TEL;TYPE=voice", field("PHONE"));
  card.AddIfFilled("TEL;TYPE=voice", field("PHONE2"));
  card.AddIfFilled("TEL;TYPE=fax", field("FAX"));
  card.AddIfFilled("EMAIL", field("EMAIL"));
  for (const char* own : kOwnPropertyFields) card.AddIfFilled(std::string(kOwnPropertyPrefix) + own, field(own));
  card.AddIfFilled("NOTE", record.memo);
  card.Add("END", "VCARD");
  return card.Finish();
}

}  // namespace vellumo
