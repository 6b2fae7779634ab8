// Lines written by the export's writer read back field for field through
// the splitter: the command line's dump and append rely on it.
#include <gtest/gtest.h>

#include "exchange/csv_reader.h"
#include "exchange/csv_writer.h"

namespace vellumo {
namespace {

TEST(CsvRoundTripTest, WrittenFieldsReadBackAsTheyWere) {
  const std::vector<std::string> fields = {"plain", "with,comma", "\"quoted\"", " padded ", "", "line\r\nbreak",
                                           "say \"hi\"", "Ångström"};
  const std::string text = DelimitedLine(fields) + DelimitedLine({"second"});
  const std::vector<CsvRecord> records = SplitCsvText(text, CsvDialect{});
  ASSERT_EQ(records.size(), 2u);
  std::vector<std::string> read;
  for (const QString& field : records[0].fields) read.push_back(field.toStdString());
  EXPECT_EQ(read, fields);
  EXPECT_EQ(records[1].line, 3);
  EXPECT_FALSE(records[0].cut || records[0].open_quote);
}

}  // namespace
}  // namespace vellumo
