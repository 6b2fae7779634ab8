// Reading delimited files: streaming, bad input, counting and samples.
#include "exchange/csv_reader.h"

#include <gtest/gtest.h>

#include "csv_test_support.h"
#include "exchange/column_titles.h"

namespace vellumo {
namespace {

using testing::AsUtf8;
using testing::Fields;

std::vector<CsvRecord> ReadAll(const QString& path, const CsvDialect& dialect, QString* error) {
  std::vector<CsvRecord> records;
  std::unique_ptr<CsvReader> reader;
  if (!CsvReader::Open(path, dialect, &reader, error)) return records;
  CsvRecord record;
  while (reader->Next(&record)) records.push_back(record);
  *error = reader->error();
  return records;
}

class CsvReaderTest : public ::testing::Test {
 protected:
  testing::TextFiles files_;
};

TEST_F(CsvReaderTest, RecordsSpanningBlocksReadAsFromMemory) {
  // Many records, quoted line breaks and CR LF pairs falling on every block
  // boundary: the stream gives what the in-memory split gives.
  std::string text;
  for (int i = 0; i < 60000; ++i) {
    text += "\"" + std::to_string(i) + " Main St\r\nApt " + std::to_string(i % 7) + "\",\"O\"\"Neil\",";
    text += std::string(static_cast<size_t>(i % 13), 'z') + (i % 3 == 0 ? "\r\n" : "\n");
  }
  const QString path = files_.Write("many.csv", text);
  QString error;
  const auto records = ReadAll(path, CsvDialect{}, &error);
  EXPECT_TRUE(error.isEmpty());
  const auto expected = SplitCsvText(text, CsvDialect{});
  ASSERT_EQ(records.size(), 60000u);
  ASSERT_EQ(records.size(), expected.size());
  for (size_t i = 0; i < records.size(); ++i) {
    ASSERT_EQ(records[i].fields, expected[i].fields) << i;
    ASSERT_EQ(records[i].line, expected[i].line) << i;
  }
  EXPECT_EQ(AsUtf8(records[59999].fields), (Fields{"59999 Main St\r\nApt 2", "O\"Neil", "zzzz"}));
  EXPECT_EQ(records[59999].line, 2 * 59999 + 1);

  int64_t count = 0;
  EXPECT_TRUE(CountCsvRecords(path, CsvDialect{}, &count, &error));
  EXPECT_EQ(count, 60000);
}

TEST_F(CsvReaderTest, AHugeSingleLineIsCutAndTheNextLineRead) {
  std::string text = "a," + std::string(5 << 20, 'x') + ",b\r\nnext,line\r\n";
  const QString path = files_.Write("long.csv", text);
  QString error;
  const auto records = ReadAll(path, CsvDialect{}, &error);
  EXPECT_TRUE(error.isEmpty());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_TRUE(records[0].cut);
  ASSERT_EQ(records[0].fields.size(), 2u);
  EXPECT_EQ(records[0].fields[1].size(), kMaxFieldChars);
  EXPECT_EQ(records[0].fields_cut, 1);
  EXPECT_FALSE(records[1].cut);
  EXPECT_EQ(AsUtf8(records[1].fields), (Fields{"next", "line"}));
  EXPECT_EQ(records[1].line, 2);
}

TEST_F(CsvReaderTest, AnOpenQuoteTakesTheRestOfTheFileAsOneCutRecord) {
  std::string text = "a,b\r\n\"c,d\r\n";
  for (int i = 0; i < 1000; ++i) text += "more,lines\r\n";
  QString error;
  const auto records = ReadAll(files_.Write("open.csv", text), CsvDialect{}, &error);
  EXPECT_TRUE(error.isEmpty());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_TRUE(records[1].cut);
  EXPECT_TRUE(records[1].open_quote);
  EXPECT_EQ(records[1].line, 2);
}

TEST_F(CsvReaderTest, BinaryFilesAreNotText) {
  QString error;
  std::unique_ptr<CsvReader> reader;
  // The opening bytes of a PNG file; their length is counted, since the
  // NUL bytes inside end the literal for a plain constructor.
  constexpr char kPngStart[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10";
  const std::string picture(kPngStart, sizeof kPngStart - 1);
  EXPECT_FALSE(CsvReader::Open(files_.Write("photo.png", picture), CsvDialect{}, &reader, &error));
  EXPECT_EQ(error, QStringLiteral("photo.png is not a text file"));

  std::string controls;
  for (int i = 0; i < 100; ++i) controls += "ab\x01\x02\x03\x04";
  error.clear();
  EXPECT_FALSE(CsvReader::Open(files_.Write("data.bin", controls), CsvDialect{}, &reader, &error));
  EXPECT_EQ(error, QStringLiteral("data.bin is not a text file"));

  error.clear();
  EXPECT_FALSE(CsvReader::Open(files_.Write("missing/none.csv", ""), CsvDialect{}, &reader, &error));
  EXPECT_EQ(error, QStringLiteral("Unable to open the file none.csv"));
}

TEST_F(CsvReaderTest, ANulByteLaterInTheFileStopsReadingAndCounting) {
  std::string text;
  for (int i = 0; i < 40000; ++i) text += "Smith,John,12 Main St\r\n";
  text += std::string("x\0y\r\n", 5);
  const QString path = files_.Write("late.csv", text);
  QString error;
  const auto records = ReadAll(path, CsvDialect{}, &error);
  EXPECT_EQ(error, QStringLiteral("late.csv is not a text file"));
  EXPECT_LT(records.size(), 40000u);
  int64_t count = 0;
  EXPECT_FALSE(CountCsvRecords(path, CsvDialect{}, &count, &error));
  EXPECT_EQ(error, QStringLiteral("late.csv is not a text file"));
}

TEST_F(CsvReaderTest, CountingStopsWhenAsked) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "a,b\n";
  int64_t count = 0;
  QString error = QStringLiteral("old");
  int questions = 0;
  EXPECT_FALSE(CountCsvRecords(files_.Write("c.csv", text), CsvDialect{}, &count, &error,
                               [&] { return ++questions < 2; }));
  EXPECT_EQ(questions, 2);
  EXPECT_TRUE(error.isEmpty());
  EXPECT_LT(count, 20000);
}

TEST_F(CsvReaderTest, ProgressReachesTheFileSize) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "Smith,John,12 Main St\n";
  QString error;
  std::unique_ptr<CsvReader> reader;
  ASSERT_TRUE(CsvReader::Open(files_.Write("p.csv", text), CsvDialect{}, &reader, &error));
  EXPECT_EQ(reader->bytes_total(), static_cast<int64_t>(text.size()));
  CsvRecord record;
  int64_t last = 0;
  int n = 0;
  while (reader->Next(&record)) {
    ASSERT_GE(reader->bytes_done(), last);
    last = reader->bytes_done();
    if (++n == 50000) {
      EXPECT_NEAR(static_cast<double>(last), text.size() / 2.0, text.size() / 20.0);
    }
  }
  EXPECT_EQ(reader->bytes_done(), static_cast<int64_t>(text.size()));
}

TEST_F(CsvReaderTest, SampleDetectsEncodingDelimiterAndHeader) {
  // As a spreadsheet program saves "CSV UTF-8" in a semicolon locale: a
  // byte-order mark, a header, quoted texts only where needed, CR LF.
  const std::string text =
      "\xEF\xBB\xBF" "First Name;Last Name;Company;Business Street;ZIP\r\n"
      "J\xC3\xBCrgen;M\xC3\xBCller;\"Acme; Inc\";\"12 Main St\r\nSuite 4\";01234\r\n"
      "Ann;O'Neil;;1 Elm, Apt 2;99501\r\n";
  const CsvSample sample = SampleCsv(files_.Write("export.csv", text));
  EXPECT_TRUE(sample.error.isEmpty());
  EXPECT_EQ(sample.dialect.encoding, TextEncoding::kUtf8Bom);
  EXPECT_EQ(sample.dialect.delimiter, ';');
  EXPECT_TRUE(sample.dialect.header);
  ASSERT_EQ(sample.records.size(), 3u);
  EXPECT_EQ(AsUtf8(sample.records[1].fields), (Fields{"J\u00fcrgen", "M\u00fcller", "Acme; Inc", "12 Main St\r\nSuite 4", "01234"}));
  EXPECT_EQ(sample.records[2].line, 4);

  // Forced choices win over detection.
  const CsvSample forced = SampleCsv(files_.Write("export.csv", text), TextEncoding::kWindows1252, ',', false);
  EXPECT_EQ(forced.dialect.encoding, TextEncoding::kWindows1252);
  EXPECT_EQ(forced.dialect.delimiter, ',');
  EXPECT_FALSE(forced.dialect.header);
  EXPECT_EQ(forced.records[0].fields[0], QStringLiteral("\u00ef\u00bb\u00bf" "First Name;Last Name;Company;Business Street;ZIP"));
}

TEST_F(CsvReaderTest, SampleOfAnOlderTabFileInWindows1252) {
  std::string text = "Ren\xE9\tDubois\t5 Rue\r\n";
  for (int i = 0; i < 30; ++i) text += "Zo\xEB\tSmith, Jr\t1 Elm\r\n";
  const CsvSample sample = SampleCsv(files_.Write("old.txt", text));
  EXPECT_EQ(sample.dialect.encoding, TextEncoding::kWindows1252);
  EXPECT_EQ(sample.dialect.delimiter, '\t');
  EXPECT_FALSE(sample.dialect.header);
  ASSERT_EQ(sample.records.size(), static_cast<size_t>(kSampleRecords));
  EXPECT_EQ(AsUtf8(sample.records[0].fields), (Fields{"Ren\u00e9", "Dubois", "5 Rue"}));
  EXPECT_EQ(AsUtf8(sample.records[1].fields), (Fields{"Zo\u00eb", "Smith, Jr", "1 Elm"}));
}

TEST_F(CsvReaderTest, SampleOfUtf16AndOfAnEmptyFile) {
  std::string le = "\xFF\xFE";
  for (char c : std::string("LNAME\tFNAME\r\nDoe\tJane\r\n")) le += {c, '\0'};
  const CsvSample sample = SampleCsv(files_.Write("u16.txt", le));
  EXPECT_TRUE(sample.error.isEmpty());
  EXPECT_EQ(sample.dialect.encoding, TextEncoding::kUtf16Le);
  EXPECT_EQ(sample.dialect.delimiter, '\t');
  EXPECT_TRUE(sample.dialect.header);
  ASSERT_EQ(sample.records.size(), 2u);
  EXPECT_EQ(AsUtf8(sample.records[1].fields), (Fields{"Doe", "Jane"}));

  const CsvSample empty = SampleCsv(files_.Write("empty.csv", ""));
  EXPECT_TRUE(empty.error.isEmpty());
  EXPECT_TRUE(empty.records.empty());
  EXPECT_EQ(SampleCsv(files_.Write("z.bin", std::string("\0\0\0\0", 4))).error,
            QStringLiteral("z.bin is not a text file"));
}

TEST_F(CsvReaderTest, AContactExportWithItsHeader) {
  // As a desktop mail program writes its contacts: every field quoted, a
  // header of its own column names, a note spanning lines, CR LF.
  const std::string text =
      "\"Title\",\"First Name\",\"Last Name\",\"Company\",\"Job Title\",\"Business Street\",\"Business City\","
      "\"Business State\",\"Business Postal Code\",\"Business Phone\",\"Mobile Phone\",\"E-mail Address\",\"Notes\"\r\n"
      "\"Dr.\",\"\xC5\x81ucja\",\"Nowak\",\"Acme, Inc.\",\"CEO\",\"1 Elm St\",\"Springfield\",\"IL\",\"62701\","
      "\"(217) 555-0100\",\"\",\"lucja@example.com\",\"Met at the fair.\r\nSays \"\"hi\"\".\"\r\n";
  const CsvSample sample = SampleCsv(files_.Write("contacts.csv", text));
  EXPECT_TRUE(sample.error.isEmpty());
  EXPECT_EQ(sample.dialect.encoding, TextEncoding::kUtf8);
  EXPECT_EQ(sample.dialect.delimiter, ',');
  EXPECT_TRUE(sample.dialect.header);
  ASSERT_EQ(sample.records.size(), 2u);
  EXPECT_EQ(AddressFieldsForColumnTitles(sample.records[0].fields),
            (std::vector<QString>{"PREFIX", "FNAME", "LNAME", "ORG", "TITLE", "STREET", "CITY", "STATE", "ZIP",
                                  "PHONE", "PHONE2", "EMAIL", ""}));
  EXPECT_EQ(sample.records[1].fields[1], QStringLiteral("\u0141ucja"));
  EXPECT_EQ(sample.records[1].fields[12], QStringLiteral("Met at the fair.\r\nSays \"hi\"."));
}

TEST_F(CsvReaderTest, ASmallWindows1252FileEndingInAnAccent) {
  const CsvSample sample = SampleCsv(files_.Write("short.csv", "Smith,Ren\xE9"));
  EXPECT_EQ(sample.dialect.encoding, TextEncoding::kWindows1252);
  ASSERT_EQ(sample.records.size(), 1u);
  EXPECT_EQ(AsUtf8(sample.records[0].fields), (Fields{"Smith", "Ren\u00e9"}));
}

TEST(CsvDelimiterTest, TheMostConsistentCountWins) {
  EXPECT_EQ(DetectDelimiter("a,b,c\nd,e,f\n"), ',');
  EXPECT_EQ(DetectDelimiter("a;b, c;d\ne;f;g, h, i\n"), ';');
  EXPECT_EQ(DetectDelimiter("a\tb\tc\n1,5\t2\t3\n"), '\t');
  // Delimiters inside quotes do not count.
  EXPECT_EQ(DetectDelimiter("\"a;b;c\",d\n\"e;f\",g\n"), ',');
  EXPECT_EQ(DetectDelimiter("one\ntwo\n"), ',');
  EXPECT_EQ(DetectDelimiter(""), ',');
}

}  // namespace
}  // namespace vellumo
