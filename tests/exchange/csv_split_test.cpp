// The quote rule: splitting records and fields of delimited text.
#include <gtest/gtest.h>

#include "csv_test_support.h"

namespace vellumo {
namespace {

using testing::Fields;
using testing::Split;

TEST(CsvSplitTest, ClassicLinesSplitAsBefore) {
  // A quoted text holding a comma, then a number.
  EXPECT_EQ(Split("\"Smith, Jones\",42\r\n"), (std::vector<Fields>{{"Smith, Jones", "42"}}));
  // A blank then a quote: the quotes stay, and so does the comma they hold.
  EXPECT_EQ(Split("a, \"x\",b\r\n"), (std::vector<Fields>{{"a", " \"x\"", "b"}}));
  EXPECT_EQ(Split("a, \"x,y\",b\r\n"), (std::vector<Fields>{{"a", " \"x,y\"", "b"}}));
  // Trailing comma: an empty last field; blanks are never trimmed.
  EXPECT_EQ(Split("a ,b,\r\n"), (std::vector<Fields>{{"a ", "b", ""}}));
  // Text after a closing quote keeps the field as it stands.
  EXPECT_EQ(Split("\"a\"b,c\r\n"), (std::vector<Fields>{{"\"a\"b", "c"}}));
  EXPECT_EQ(Split("\"a\"b\",c\r\n"), (std::vector<Fields>{{"\"a\"b\",c"}}));
  EXPECT_EQ(Split("\"a\"b\"\r\n"), (std::vector<Fields>{{"a\"b"}}));
  // A quote inside an unquoted field protects the delimiters after it.
  EXPECT_EQ(Split("ab\"c,d\"e,f\r\n"), (std::vector<Fields>{{"ab\"c,d\"e", "f"}}));
  EXPECT_EQ(Split("\"\",\"\"\r\n"), (std::vector<Fields>{{"", ""}}));
}

TEST(CsvSplitTest, BlankLinesAreRecordsOfOneEmptyField) {
  EXPECT_EQ(Split("a,b\r\n\r\nc,d\r\n"), (std::vector<Fields>{{"a", "b"}, {""}, {"c", "d"}}));
  EXPECT_EQ(Split("\n"), (std::vector<Fields>{{""}}));
  EXPECT_TRUE(Split("").empty());
}

TEST(CsvSplitTest, QuotedFieldsFollowTheRfc) {
  EXPECT_EQ(Split("\"The \"\"Best\"\" Co\",\"\"\"\"\n"), (std::vector<Fields>{{"The \"Best\" Co", "\""}}));
  EXPECT_EQ(Split("\"a\"\"\",b\n"), (std::vector<Fields>{{"a\"", "b"}}));
  // Line breaks inside quotes belong to the field, of every kind.
  EXPECT_EQ(Split("\"1 Main St\r\nSuite 2\",x\r\n\"a\rb\",\"c\nd\"\n"),
            (std::vector<Fields>{{"1 Main St\r\nSuite 2", "x"}, {"a\rb", "c\nd"}}));
}

TEST(CsvSplitTest, LineEndsOfEveryKind) {
  const std::vector<Fields> expected = {{"a", "b"}, {"c"}, {"d"}};
  EXPECT_EQ(Split("a,b\r\nc\r\nd\r\n"), expected);
  EXPECT_EQ(Split("a,b\nc\nd"), expected);
  EXPECT_EQ(Split("a,b\rc\rd\r"), expected);
  EXPECT_EQ(Split("a,b\r\nc\nd\r"), expected);
  // LF CR is two line ends, with a blank line between.
  EXPECT_EQ(Split("a\n\rb"), (std::vector<Fields>{{"a"}, {""}, {"b"}}));
}

TEST(CsvSplitTest, RecordsKnowTheirPhysicalLine) {
  const auto records = SplitCsvText("a\r\n\"b\r\nc\"\r\n\r\nd\n", CsvDialect{});
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].line, 1);
  EXPECT_EQ(records[1].line, 2);
  EXPECT_EQ(records[2].line, 4);
  EXPECT_EQ(records[3].line, 5);
}

TEST(CsvSplitTest, OtherDelimiters) {
  EXPECT_EQ(Split("a;\"b;c\";d,e\r\n", ';'), (std::vector<Fields>{{"a", "b;c", "d,e"}}));
  EXPECT_EQ(Split("a\t\"b\tc\"\td e\r\n", '\t'), (std::vector<Fields>{{"a", "b\tc", "d e"}}));
}

TEST(CsvSplitTest, OpenQuoteRunsToTheEndOfTheText) {
  const auto records = SplitCsvText("a,b\n\"c,d\ne,f\n", CsvDialect{});
  ASSERT_EQ(records.size(), 2u);
  EXPECT_FALSE(records[0].open_quote);
  EXPECT_TRUE(records[1].open_quote);
  EXPECT_FALSE(records[1].cut);
  EXPECT_EQ(testing::AsUtf8(records[1].fields), (Fields{"c,d\ne,f\n"}));
}

TEST(CsvSplitTest, LongRecordsAreCutAtTheLineLimitAndReported) {
  // The limit counts characters, not bytes: 2048 two-byte letters fit.
  std::string fits;
  for (int i = 0; i < kMaxLineChars; ++i) fits += (i % 100 == 99) ? "," : "\xC3\xA9";
  std::string longer = fits + "xyz";
  const auto records = SplitCsvText(fits + "\n" + longer + "\nnext\n", CsvDialect{});
  ASSERT_EQ(records.size(), 3u);
  EXPECT_FALSE(records[0].cut);
  EXPECT_TRUE(records[1].cut);
  EXPECT_EQ(records[0].fields, records[1].fields);
  EXPECT_EQ(testing::AsUtf8(records[2].fields), (Fields{"next"}));
  EXPECT_EQ(records[2].line, 3);

  // An open quote cut at the limit leaves an unquoted text.
  const auto open = SplitCsvText("\"" + std::string(5000, 'q') + "\n" + "x", CsvDialect{});
  ASSERT_EQ(open.size(), 1u);
  EXPECT_TRUE(open[0].cut);
  EXPECT_TRUE(open[0].open_quote);
  EXPECT_EQ(open[0].fields[0].size(), kMaxFieldChars);
  EXPECT_EQ(open[0].fields[0].at(0), u'q');
}

TEST(CsvSplitTest, FieldsAreLimitedInNumberAndLength) {
  std::string many;
  for (int i = 0; i < 300; ++i) many += std::to_string(i) + ",";
  const auto records = SplitCsvText(many, CsvDialect{});
  ASSERT_EQ(records.size(), 1u);
  ASSERT_EQ(records[0].fields.size(), static_cast<size_t>(kMaxFields));
  EXPECT_EQ(records[0].fields.back(), QStringLiteral("254"));

  // 256 characters are cut to 255 (a letter outside the BMP counts once);
  // 255 are kept whole.
  const std::string emoji = "\xF0\x9F\x98\x80";
  std::string long_field;
  for (int i = 0; i < 256; ++i) long_field += emoji;
  const std::string exact(255, 'x');
  const auto cut = SplitCsvText(long_field + "," + exact + ",\"" + long_field + "\"", CsvDialect{});
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].fields_cut, 2);
  EXPECT_FALSE(cut[0].cut);
  EXPECT_EQ(cut[0].fields[0].toUcs4().size(), 255);
  EXPECT_EQ(cut[0].fields[1].size(), 255);
  EXPECT_EQ(cut[0].fields[2], cut[0].fields[0]);
}

TEST(CsvSplitTest, EncodingsOfTheText) {
  // Windows-1252 bytes.
  EXPECT_EQ(Split("Ren\xE9,\x80 5\n", ',', TextEncoding::kWindows1252), (std::vector<Fields>{{"Ren\u00e9", "\u20ac 5"}}));
  // UTF-8 holding a stray Windows-1252 byte: that byte is read as Windows-1252.
  EXPECT_EQ(Split("Jos\xC3\xA9,Ren\xE9\n"), (std::vector<Fields>{{"Jos\u00e9", "Ren\u00e9"}}));
  // A byte-order mark is not part of the first field.
  EXPECT_EQ(Split("\xEF\xBB\xBFname,x\n", ',', TextEncoding::kUtf8Bom), (std::vector<Fields>{{"name", "x"}}));
  EXPECT_EQ(Split("\xEF\xBB\xBFname,x\n"), (std::vector<Fields>{{"name", "x"}}));
  // UTF-16 in both byte orders, with a letter outside the BMP.
  const std::u16string text = u"\uFEFFa,\"b\r\nc\",\U0001F600\r\n";
  std::string le, be;
  for (char16_t unit : text) {
    le += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    be += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
  }
  const std::vector<Fields> expected = {{"a", "b\r\nc", "\U0001F600"}};
  EXPECT_EQ(Split(le, ',', TextEncoding::kUtf16Le), expected);
  EXPECT_EQ(Split(be, ',', TextEncoding::kUtf16Be), expected);
}

}  // namespace
}  // namespace vellumo
