// Text encodings of the files people bring in: which one a file uses, its
// name for the windows and the command line, and decoding into QString.
//
// A file detected as UTF-8 may still hold a few bytes that are not UTF-8
// (a Windows-1252 "é" typed into an otherwise UTF-8 file); those bytes are
// decoded as Windows-1252, so that no replacement character ever reaches
// a table.
#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <string_view>

namespace vellumo {

enum class TextEncoding { kUtf8, kUtf8Bom, kUtf16Le, kUtf16Be, kWindows1252 };

// "UTF-8", "UTF-8 with BOM", "UTF-16 LE", "UTF-16 BE", "Windows-1252".
QString EncodingName(TextEncoding encoding);
// The names above and common spellings ("utf8", "cp1252", "latin1",
// "utf-16le" ...), without regard to case, blanks, '-' and '_'.
std::optional<TextEncoding> EncodingFromName(const QString& name);
// Every encoding, in the order the windows offer them.
QList<TextEncoding> AllEncodings();

// A byte-order mark first; else valid UTF-8 gives kUtf8; else kWindows1252.
// A sequence cut by the end of `first_bytes` counts as valid unless they
// are the whole file.
TextEncoding DetectEncoding(std::string_view first_bytes, bool whole_file = false);

// Length of the byte-order mark of `encoding` at the start of `bytes`, 0
// when there is none (kWindows1252 has none; a UTF-8 file may carry one
// even when it was not detected by it).
int ByteOrderMarkLength(std::string_view bytes, TextEncoding encoding);

// UTF-8 text, any bytes that are not well-formed UTF-8 read as Windows-1252.
QString DecodeUtf8OrWindows1252(std::string_view bytes);
// Windows-1252 text.
QString DecodeWindows1252(std::string_view bytes);
// The same into *text, reusing its buffer.
void DecodeUtf8OrWindows1252(std::string_view bytes, QString* text);
void DecodeWindows1252(std::string_view bytes, QString* text);

// The Windows-1252 byte of a character, -1 when the code page lacks it.
int Windows1252Byte(char32_t character);

}  // namespace vellumo
