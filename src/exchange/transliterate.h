// Unicode text to the 8-bit code page of the tables (Windows-1252), with
// the closest spelling for characters the code page lacks: "Łukasz" is
// stored as "Lukasz", "Nguyễn" as "Nguyen"; only characters with no
// spelling at all in Latin letters ("東") become '?'.
#pragma once

#include <QString>
#include <string>

namespace vellumo {

struct StoredText {
  std::string bytes;        // Windows-1252
  bool respelled = false;   // a character had no Windows-1252 form and was given its closest spelling
  bool lost = false;        // a character had no spelling at all and became '?'
};

// Characters of Windows-1252 stay as they are.
StoredText ToStoredText(const QString& text);

}  // namespace vellumo
