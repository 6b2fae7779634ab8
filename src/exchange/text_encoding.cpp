// Encoding names, detection and decoding.
#include "exchange/text_encoding.h"

#include <array>
#include <cstdint>

#include "xbase/codepage.h"

namespace vellumo {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// The character of each Windows-1252 byte.
const std::array<char16_t, 256>& Windows1252Characters() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      t[b] = QString::fromStdString(xbase::Windows1252ToUtf8(std::string_view(&byte, 1))).at(0).unicode();
    }
    return t;
  }();
  return table;
}

// Length of the well-formed UTF-8 sequence at bytes[pos], 0 when the bytes
// there are not one (overlong forms, surrogates and cut sequences are not).
int Utf8SequenceLength(std::string_view bytes, size_t pos) {
  const auto at = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  const uint8_t lead = at(pos);
  if (lead < 0x80) return 1;
  int length;
  uint8_t low = 0x80, high = 0xBF;  // range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (pos + length > bytes.size()) return 0;
  if (at(pos + 1) < low || at(pos + 1) > high) return 0;
  for (int i = 2; i < length; ++i) {
    if ((at(pos + i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// The first position from which bytes are not well-formed UTF-8, or size().
size_t FirstInvalidUtf8(std::string_view bytes) {
  size_t pos = 0;
  while (pos < bytes.size()) {
    if (static_cast<uint8_t>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const int length = Utf8SequenceLength(bytes, pos);
    if (length == 0) return pos;
    pos += length;
  }
  return pos;
}

// The start of a UTF-8 sequence that the end of a sample cut short.
bool IsCutSequence(std::string_view rest) {
  if (rest.empty()) return false;
  const auto lead = static_cast<uint8_t>(rest[0]);
  const size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xC2 && lead <= 0xDF ? 2 : 0;
  if (rest.size() >= length) return false;
  for (size_t i = 1; i < rest.size(); ++i) {
    if ((static_cast<uint8_t>(rest[i]) & 0xC0) != 0x80) return false;
  }
  return true;
}

QString Key(const QString& name) {
  QString key;
  for (QChar c : name) {
    if (c != u' ' && c != u'-' && c != u'_') key.append(c.toLower());
  }
  return key;
}

}  // namespace

QString EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf8:
      return QStringLiteral("UTF-8");
    case TextEncoding::kUtf8Bom:
      return QStringLiteral("UTF-8 with BOM");
    case TextEncoding::kUtf16Le:
      return QStringLiteral("UTF-16 LE");
    case TextEncoding::kUtf16Be:
      return QStringLiteral("UTF-16 BE");
    case TextEncoding::kWindows1252:
      return QStringLiteral("Windows-1252");
  }
  return QString();
}

std::optional<TextEncoding> EncodingFromName(const QString& name) {
  const QString key = Key(name);
  for (TextEncoding encoding : AllEncodings()) {
    if (key == Key(EncodingName(encoding))) return encoding;
  }
  static const std::pair<const char*, TextEncoding> kSpellings[] = {
      {"utf8bom", TextEncoding::kUtf8Bom},         {"utf8sig", TextEncoding::kUtf8Bom},
      {"utf16", TextEncoding::kUtf16Le},           {"ucs2", TextEncoding::kUtf16Le},
      {"cp1252", TextEncoding::kWindows1252},      {"windows1252", TextEncoding::kWindows1252},
      {"win1252", TextEncoding::kWindows1252},     {"latin1", TextEncoding::kWindows1252},
      {"iso88591", TextEncoding::kWindows1252},    {"ansi", TextEncoding::kWindows1252},
  };
  for (const auto& [spelling, encoding] : kSpellings) {
    if (key == QLatin1String(spelling)) return encoding;
  }
  return std::nullopt;
}

QList<TextEncoding> AllEncodings() {
  return {TextEncoding::kUtf8, TextEncoding::kUtf8Bom, TextEncoding::kUtf16Le, TextEncoding::kUtf16Be,
          TextEncoding::kWindows1252};
}

TextEncoding DetectEncoding(std::string_view first_bytes, bool whole_file) {
  if (first_bytes.starts_with(kUtf8Mark)) return TextEncoding::kUtf8Bom;
  if (first_bytes.starts_with(kUtf16LeMark)) return TextEncoding::kUtf16Le;
  if (first_bytes.starts_with(kUtf16BeMark)) return TextEncoding::kUtf16Be;
  const size_t invalid = FirstInvalidUtf8(first_bytes);
  if (invalid == first_bytes.size() || (!whole_file && IsCutSequence(first_bytes.substr(invalid)))) {
    return TextEncoding::kUtf8;
  }
  return TextEncoding::kWindows1252;
}

int ByteOrderMarkLength(std::string_view bytes, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf8:
    case TextEncoding::kUtf8Bom:
      return bytes.starts_with(kUtf8Mark) ? static_cast<int>(kUtf8Mark.size()) : 0;
    case TextEncoding::kUtf16Le:
      return bytes.starts_with(kUtf16LeMark) ? static_cast<int>(kUtf16LeMark.size()) : 0;
    case TextEncoding::kUtf16Be:
      return bytes.starts_with(kUtf16BeMark) ? static_cast<int>(kUtf16BeMark.size()) : 0;
    case TextEncoding::kWindows1252:
      return 0;
  }
  return 0;
}

void DecodeUtf8OrWindows1252(std::string_view bytes, QString* text) {
  // ASCII, the common case, is widened in place.
  text->resize(static_cast<qsizetype>(bytes.size()));
  char16_t* out = reinterpret_cast<char16_t*>(text->data());
  size_t ascii = 0;
  while (ascii < bytes.size() && static_cast<uint8_t>(bytes[ascii]) < 0x80) {
    out[ascii] = static_cast<char16_t>(bytes[ascii]);
    ++ascii;
  }
  if (ascii == bytes.size()) return;
  text->truncate(static_cast<qsizetype>(ascii));
  const std::string_view rest = bytes.substr(ascii);
  const size_t invalid = FirstInvalidUtf8(rest);
  text->append(QString::fromUtf8(rest.data(), static_cast<qsizetype>(invalid)));
  const auto& characters = Windows1252Characters();
  size_t pos = invalid;
  while (pos < rest.size()) {
    const int length = Utf8SequenceLength(rest, pos);
    if (length == 0) {
      text->append(QChar(characters[static_cast<uint8_t>(rest[pos])]));
      ++pos;
    } else {
      text->append(QString::fromUtf8(rest.data() + pos, length));
      pos += length;
    }
  }
}

void DecodeWindows1252(std::string_view bytes, QString* text) {
  const auto& characters = Windows1252Characters();
  text->resize(static_cast<qsizetype>(bytes.size()));
  char16_t* out = reinterpret_cast<char16_t*>(text->data());
  for (char byte : bytes) *out++ = characters[static_cast<uint8_t>(byte)];
}

QString DecodeUtf8OrWindows1252(std::string_view bytes) {
  QString text;
  DecodeUtf8OrWindows1252(bytes, &text);
  return text;
}

QString DecodeWindows1252(std::string_view bytes) {
  QString text;
  DecodeWindows1252(bytes, &text);
  return text;
}

int Windows1252Byte(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<int>(character);
  const auto& characters = Windows1252Characters();
  for (int byte = 0x80; byte < 0xA0; ++byte) {
    if (characters[byte] == character) return byte;
  }
  return -1;
}

}  // namespace vellumo
