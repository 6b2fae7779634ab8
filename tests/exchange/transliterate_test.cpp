// Respelling Unicode text into the tables' code page.
#include "exchange/transliterate.h"

#include <gtest/gtest.h>

#include "exchange/text_encoding.h"

namespace vellumo {
namespace {

struct Case {
  const char* utf8;
  const char* stored;   // Windows-1252
  bool respelled;
  bool lost;
};

TEST(TransliterateTest, StoredSpellings) {
  const Case cases[] = {
      {"Smith", "Smith", false, false},
      // Letters of the code page stay, including its punctuation.
      {"Ren\u00e9e M\u00fcller-\u00d8stergaard \u00df \u0153 \u20ac", "Ren\xE9" "e M\xFCller-\xD8stergaard \xDF \x9C \x80",
       false, false},
      {"\u201cquoted\u201d \u2013 \u2026", "\x93quoted\x94 \x96 \x85", false, false},
      // Letters without a form get their closest spelling.
      {"\u0141ukasz \u0142\u00f3d\u017a", "Lukasz l\xF3" "dz", true, false},
      {"Nguy\u1ec5n", "Nguyen", true, false},
      {"\u0110\u1ed7 \u0111\u01b0\u1eddng", "Do duong", true, false},
      {"\u0126amrun \u0131\u015f\u0131k \u0140", "Hamrun isik l", true, false},
      {"\u0166 \u0167 \ufb01ne \u2160", "T t fine I", true, false},
      {"a\u2212b\u2010c", "a-b-c", true, false},
      {"\ufeffinvisible\u200b", "invisible", true, false},
      // No spelling at all.
      {"\u6771\u4eac", "??", false, true},
      {"\U0001F600 ok", "? ok", false, true},
      {"\u0141\u6771", "L?", true, true},
  };
  for (const Case& c : cases) {
    const StoredText stored = ToStoredText(QString::fromUtf8(c.utf8));
    EXPECT_EQ(stored.bytes, c.stored) << c.utf8;
    EXPECT_EQ(stored.respelled, c.respelled) << c.utf8;
    EXPECT_EQ(stored.lost, c.lost) << c.utf8;
  }
}

TEST(TransliterateTest, EveryCodePageCharacterIsStoredAsItsByte) {
  std::string all;
  for (int byte = 1; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  const StoredText stored = ToStoredText(DecodeWindows1252(all));
  EXPECT_EQ(stored.bytes, all);
  EXPECT_FALSE(stored.respelled);
  EXPECT_FALSE(stored.lost);
}

}  // namespace
}  // namespace vellumo
