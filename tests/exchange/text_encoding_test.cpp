// Encoding names, detection and decoding of text files.
#include "exchange/text_encoding.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

TEST(TextEncodingTest, NamesReadBack) {
  for (TextEncoding encoding : AllEncodings()) EXPECT_EQ(EncodingFromName(EncodingName(encoding)), encoding);
  EXPECT_EQ(EncodingFromName(QStringLiteral("utf8")), TextEncoding::kUtf8);
  EXPECT_EQ(EncodingFromName(QStringLiteral("UTF-16le")), TextEncoding::kUtf16Le);
  EXPECT_EQ(EncodingFromName(QStringLiteral("utf_16_be")), TextEncoding::kUtf16Be);
  EXPECT_EQ(EncodingFromName(QStringLiteral("CP1252")), TextEncoding::kWindows1252);
  EXPECT_EQ(EncodingFromName(QStringLiteral("latin1")), TextEncoding::kWindows1252);
  EXPECT_EQ(EncodingFromName(QStringLiteral("utf-8-sig")), TextEncoding::kUtf8Bom);
  EXPECT_FALSE(EncodingFromName(QStringLiteral("ebcdic")).has_value());
  EXPECT_FALSE(EncodingFromName(QString()).has_value());
}

TEST(TextEncodingTest, DetectionByMarkThenByValidity) {
  EXPECT_EQ(DetectEncoding("\xEF\xBB\xBF" "a,b"), TextEncoding::kUtf8Bom);
  EXPECT_EQ(DetectEncoding(std::string_view("\xFF\xFE" "a\0", 4)), TextEncoding::kUtf16Le);
  EXPECT_EQ(DetectEncoding("\xFE\xFF"), TextEncoding::kUtf16Be);
  EXPECT_EQ(DetectEncoding("plain ascii"), TextEncoding::kUtf8);
  EXPECT_EQ(DetectEncoding(""), TextEncoding::kUtf8);
  EXPECT_EQ(DetectEncoding("Jos\xC3\xA9 \xE2\x82\xAC"), TextEncoding::kUtf8);
  // A sequence cut by the end of the sample still counts as UTF-8 ...
  EXPECT_EQ(DetectEncoding("Jos\xC3\xA9 \xE2\x82"), TextEncoding::kUtf8);
  // ... but not bytes that are no UTF-8 anywhere.
  EXPECT_EQ(DetectEncoding("Ren\xE9 Dubois"), TextEncoding::kWindows1252);
  EXPECT_EQ(DetectEncoding("Ren\xE9"), TextEncoding::kUtf8);
  EXPECT_EQ(DetectEncoding("Ren\xE9", true), TextEncoding::kWindows1252);
  EXPECT_EQ(DetectEncoding("Jos\xC3\xA9", true), TextEncoding::kUtf8);
  EXPECT_EQ(DetectEncoding("\xC0\xAF overlong"), TextEncoding::kWindows1252);
  EXPECT_EQ(DetectEncoding("\xED\xA0\x80 surrogate"), TextEncoding::kWindows1252);
}

TEST(TextEncodingTest, InvalidUtf8BytesDecodeAsWindows1252) {
  EXPECT_EQ(DecodeUtf8OrWindows1252("caf\xC3\xA9"), QStringLiteral("caf\u00e9"));
  EXPECT_EQ(DecodeUtf8OrWindows1252("caf\xE9 \xC3\xA9 \x80 \x93quoted\x94"),
            QStringLiteral("caf\u00e9 \u00e9 \u20ac \u201cquoted\u201d"));
  EXPECT_EQ(DecodeUtf8OrWindows1252("\xF0\x9F\x98"), QStringLiteral("\u00f0\u0178\u02dc"));
  EXPECT_FALSE(DecodeUtf8OrWindows1252("\xFF\xFE\xC3").contains(QChar::ReplacementCharacter));
  EXPECT_EQ(DecodeWindows1252("\x80\x9F\xE9\x81"), QStringLiteral("\u20ac\u0178\u00e9\u0081"));

  // Decoding into a string that was shared leaves the other copy alone.
  QString text = QStringLiteral("previous value");
  const QString copy = text;
  DecodeUtf8OrWindows1252("new", &text);
  EXPECT_EQ(text, QStringLiteral("new"));
  EXPECT_EQ(copy, QStringLiteral("previous value"));
}

TEST(TextEncodingTest, EveryWindows1252ByteHasItsCharacter) {
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const QString text = DecodeWindows1252(std::string_view(&c, 1));
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(Windows1252Byte(text.at(0).unicode()), byte);
  }
  EXPECT_EQ(Windows1252Byte(U'\u0142'), -1);
  EXPECT_EQ(Windows1252Byte(U'\U0001F600'), -1);
}

}  // namespace
}  // namespace vellumo
