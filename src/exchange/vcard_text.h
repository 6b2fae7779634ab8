// Values of vCard properties turned into text: quoted-printable decoding,
// character sets, escapes (\\ \, \; \n \N) and the split of structured
// values into components (at ';') and lists (at ',').
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace vellumo {

// "=C3=A9" -> bytes; an '=' not followed by two hex digits stays as it is.
std::string DecodeQuotedPrintable(std::string_view encoded);

// Bytes in `charset` (upper case: "UTF-8", "ISO-8859-1", "WINDOWS-1252" ...)
// as text. Without a charset, or with one not known, valid UTF-8 is read as
// UTF-8 and anything else as Windows-1252, so no byte is lost.
QString DecodeCharset(std::string_view bytes, std::string_view charset);

// A text value with its escapes resolved; an unknown escape keeps its
// backslash.
std::string Unescape(std::string_view value);

// A structured value: its components, each a list of values, escapes
// resolved. "a,b;c" -> {{"a","b"},{"c"}}.
using VCardComponents = std::vector<std::vector<std::string>>;
VCardComponents SplitComponents(std::string_view value);

}  // namespace vellumo
