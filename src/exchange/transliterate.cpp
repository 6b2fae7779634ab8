// Respelling Unicode text into Windows-1252.
#include "exchange/transliterate.h"

#include "exchange/text_encoding.h"

namespace vellumo {
namespace {

// Letters and signs that do not decompose into a Windows-1252 base letter.
struct Respelling {
  char32_t character;
  const char* spelling;
};
constexpr Respelling kRespellings[] = {
    {0x0110, "D"},  {0x0111, "d"},  {0x0126, "H"},  {0x0127, "h"},  {0x0131, "i"},  {0x0138, "k"},
    {0x013F, "L"},  {0x0140, "l"},  {0x0141, "L"},  {0x0142, "l"},  {0x0149, "n"},  {0x014A, "N"},
    {0x014B, "n"},  {0x0166, "T"},  {0x0167, "t"},  {0x0180, "b"},  {0x018F, "E"},  {0x01E4, "G"},
    {0x01E5, "g"},  {0x0259, "e"},  {0x0268, "i"},  {0x02BC, "'"},  {0x1E9E, "SS"}, {0x2010, "-"},
    {0x2011, "-"},  {0x2012, "-"},  {0x2015, "-"},  {0x2032, "'"},  {0x2033, "\""}, {0x2212, "-"},
};

bool IsMark(QChar::Category category) {
  return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
         category == QChar::Mark_Enclosing;
}

// The closest spelling of a character outside the code page: the table
// above, else its compatibility decomposition without combining marks
// when all that remains is in the code page. Invisible format characters
// (a stray byte-order mark, zero-width spaces) are left out.
bool Respell(char32_t character, std::string* out) {
  for (const Respelling& r : kRespellings) {
    if (r.character == character) {
      out->append(r.spelling);
      return true;
    }
  }
  if (QChar::category(character) == QChar::Other_Format) return true;
  const QString decomposed = QString::fromUcs4(&character, 1).normalized(QString::NormalizationForm_KD);
  std::string spelling;
  for (char32_t part : decomposed.toUcs4()) {
    if (IsMark(QChar::category(part))) continue;
    const int byte = Windows1252Byte(part);
    if (byte < 0) return false;
    spelling.push_back(static_cast<char>(byte));
  }
  if (spelling.empty()) return false;
  out->append(spelling);
  return true;
}

}  // namespace

StoredText ToStoredText(const QString& text) {
  StoredText stored;
  stored.bytes.reserve(static_cast<size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text.at(i).unicode();
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
      stored.bytes.push_back(static_cast<char>(unit));
      continue;
    }
    char32_t character = unit;
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      character = QChar::surrogateToUcs4(unit, text.at(i + 1).unicode());
      ++i;
    }
    const int byte = Windows1252Byte(character);
    if (byte >= 0) {
      stored.bytes.push_back(static_cast<char>(byte));
    } else if (Respell(character, &stored.bytes)) {
      stored.respelled = true;
    } else {
      stored.bytes.push_back('?');
      stored.lost = true;
    }
  }
  return stored;
}

}  // namespace vellumo
