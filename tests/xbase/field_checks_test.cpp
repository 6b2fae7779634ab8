// Checking a value against a field through the public header, before any
// record is touched.
#include <gtest/gtest.h>

#include "xbase/field.h"

namespace xbase {
namespace {

// Far into a wide record, so that the check needs no record of its own.
FieldDef FarField(char type, uint16_t length, uint8_t decimals = 0) {
  return FieldDef{"AMOUNT", type, length, decimals, 0, 4000};
}

TEST(FieldChecksTest, NumbersMustSuitTheirWidth) {
  EXPECT_TRUE(CheckFieldText(FarField('N', 5, 2), "12.345").ok());
  EXPECT_TRUE(CheckFieldText(FarField('N', 5, 2), "").ok());
  Status s = CheckFieldText(FarField('N', 3), "abc");
  EXPECT_TRUE(s.IsInvalidArgument());
  EXPECT_NE(s.message().find("AMOUNT"), std::string::npos) << s.message();
  EXPECT_TRUE(CheckFieldText(FarField('N', 3), "12345").IsInvalidArgument());
}

TEST(FieldChecksTest, TextIsCutDatesAndLogicalsAreChecked) {
  EXPECT_TRUE(CheckFieldText(FarField('C', 4), "longer than four").ok());
  EXPECT_TRUE(CheckFieldText(FarField('D', 8), "20240229").ok());
  EXPECT_TRUE(CheckFieldText(FarField('D', 8), "yesterday").IsInvalidArgument());
  EXPECT_TRUE(CheckFieldText(FarField('L', 1), "T").ok());
}

TEST(FieldChecksTest, MemoFieldsHoldNoValueOfTheirOwn) {
  FieldDef memo = FarField('M', 10);
  EXPECT_TRUE(IsMemoField(memo));
  EXPECT_FALSE(IsMemoField(FarField('C', 10)));
  EXPECT_FALSE(IsMemoField(FarField('B', 8)));
  EXPECT_TRUE(IsMemoField(FarField('B', 10)));
  EXPECT_TRUE(CheckFieldText(memo, "any text").IsInvalidArgument());
}

}  // namespace
}  // namespace xbase
