// The export's comma-delimited lines.
#include "exchange/csv_writer.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

TEST(CsvWriterTest, QuotesEveryFieldAndEndsInCrLf) {
  EXPECT_EQ(DelimitedLine({"Smith", "", "12 Main St, Apt 4"}), "\"Smith\",\"\",\"12 Main St, Apt 4\"\r\n");
  EXPECT_EQ(DelimitedLine({}), "\r\n");
}

TEST(CsvWriterTest, DoublesQuotesInsideValues) {
  EXPECT_EQ(DelimitedLine({"The \"Best\" Co", "\""}), "\"The \"\"Best\"\" Co\",\"\"\"\"\r\n");
}

}  // namespace
}  // namespace vellumo
