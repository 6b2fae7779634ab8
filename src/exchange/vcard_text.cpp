// Decoding of vCard property values.
#include "exchange/vcard_text.h"

#include <QStringDecoder>

#include "xbase/codepage.h"

namespace vellumo {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsAscii(std::string_view bytes) {
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

QString FromWindows1252(std::string_view bytes) { return QString::fromStdString(xbase::Windows1252ToUtf8(bytes)); }

// UTF-8 when valid, else Windows-1252.
QString FromUtf8OrWindows1252(std::string_view bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (!utf8.hasError()) return text;
  return FromWindows1252(bytes);
}

// Appends the character after a backslash. Returns false for an escape
// that is not one.
bool AppendEscaped(char c, std::string* out) {
  switch (c) {
    case '\\':
    case ',':
    case ';':
    case ':':
      out->push_back(c);
      return true;
    case 'n':
    case 'N':
      out->push_back('\n');
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string DecodeQuotedPrintable(std::string_view encoded) {
  std::string out;
  out.reserve(encoded.size());
  for (size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] == '=' && i + 2 < encoded.size() && HexDigit(encoded[i + 1]) >= 0 && HexDigit(encoded[i + 2]) >= 0) {
      out.push_back(static_cast<char>(HexDigit(encoded[i + 1]) * 16 + HexDigit(encoded[i + 2])));
      i += 2;
    } else {
      out.push_back(encoded[i]);
    }
  }
  return out;
}

QString DecodeCharset(std::string_view bytes, std::string_view charset) {
  if (IsAscii(bytes)) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (charset == "ISO-8859-1" || charset == "LATIN1" || charset == "ISO8859-1") {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
  if (charset == "WINDOWS-1252" || charset == "CP1252") return FromWindows1252(bytes);
  if (!charset.empty() && charset != "UTF-8" && charset != "UTF8") {
    // Another character set, when Qt knows it (KOI8-R, SHIFT_JIS with ICU ...).
    QStringDecoder named(std::string(charset).c_str(), QStringDecoder::Flag::Stateless);
    if (named.isValid()) {
      QString text = named(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
      if (!named.hasError()) return text;
    }
  }
  return FromUtf8OrWindows1252(bytes);
}

std::string Unescape(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size() && AppendEscaped(value[i + 1], &out)) {
      ++i;
    } else {
      out.push_back(value[i]);
    }
  }
  return out;
}

VCardComponents SplitComponents(std::string_view value) {
  VCardComponents components(1, std::vector<std::string>(1));
  for (size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (c == '\\' && i + 1 < value.size() && AppendEscaped(value[i + 1], &components.back().back())) {
      ++i;
    } else if (c == ';') {
      components.emplace_back(1);
    } else if (c == ',') {
      components.back().emplace_back();
    } else {
      components.back().back().push_back(c);
    }
  }
  return components;
}

}  // namespace vellumo
