// The envelope size list: its texts as shown, sizes by number, the row the
// size window selects, and the design and paper sizes of metric envelopes.
#include "envelopes/envelope_sizes.h"

#include <gtest/gtest.h>

#include <string>

namespace vellumo {
namespace {

TEST(EnvelopeSizesTest, EntriesKeepTheirBlanksAndOrder) {
  const auto sizes = EnvelopeSizes();
  ASSERT_EQ(sizes.size(), 16u);
  EXPECT_EQ(std::string(sizes.front().entry), "Envelope #9 3 7/8 x 8 7/8 inches");
  EXPECT_EQ(std::string(FindEnvelopeSize(28)->entry), "Envelope C5 162 x 229 mm ");
  EXPECT_EQ(std::string(FindEnvelopeSize(30)->entry), "Envelope C4  229 x 324 mm");
  EXPECT_EQ(std::string(sizes.back().entry), "6 3/4 Envelope 3 5/8 x 6 1/2 inches");
  const int numbers[] = {19, 20, 21, 22, 23, 27, 28, 30, 31, 32, 33, 34, 35, 36, 37, 38};
  for (size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(sizes[i].number, numbers[i]) << i;
}

TEST(EnvelopeSizesTest, DesignSizesByNumber) {
  EXPECT_EQ(EnvelopeDesignSize(20), QSizeF(9.5, 4.125));
  EXPECT_EQ(EnvelopeDesignSize(37), QSizeF(7.5, 3.875));
  // Metric: the first value the height, the second the width, × 0.04.
  EXPECT_NEAR(EnvelopeDesignSize(30).width(), 12.96, 1e-9);
  EXPECT_NEAR(EnvelopeDesignSize(30).height(), 9.16, 1e-9);
  EXPECT_NEAR(EnvelopeDesignSize(27).width(), 8.8, 1e-9);
  EXPECT_NEAR(EnvelopeDesignSize(27).height(), 4.4, 1e-9);
  // B6 stands upright.
  EXPECT_NEAR(EnvelopeDesignSize(35).width(), 5.0, 1e-9);
  EXPECT_NEAR(EnvelopeDesignSize(35).height(), 7.04, 1e-9);
  for (int unknown : {0, 1, 24, 29, 39, -1}) {
    EXPECT_EQ(EnvelopeDesignSize(unknown), QSizeF(-1, -1)) << unknown;
    EXPECT_EQ(EnvelopePaperSize(unknown), QSizeF(-1, -1)) << unknown;
    EXPECT_EQ(FindEnvelopeSize(unknown), nullptr);
  }
}

TEST(EnvelopeSizesTest, PaperSizeIsTheTrueSize) {
  // Inch envelopes print as designed.
  for (const EnvelopeSize& size : EnvelopeSizes()) {
    if (std::string(size.entry).find("inches") != std::string::npos) {
      EXPECT_EQ(size.paper, size.design);
    }
  }
  EXPECT_NEAR(EnvelopePaperSize(27).width(), 220 / 25.4, 1e-9);
  EXPECT_NEAR(EnvelopePaperSize(27).height(), 110 / 25.4, 1e-9);
  EXPECT_NEAR(EnvelopePaperSize(33).width(), 353 / 25.4, 1e-9);
  // Every metric design is 1.6 % larger than its envelope.
  for (int number : {27, 28, 30, 31, 32, 33, 34, 35, 36}) {
    EXPECT_NEAR(EnvelopeDesignSize(number).width() / EnvelopePaperSize(number).width(), 1.016, 1e-9) << number;
  }
}

TEST(EnvelopeSizesTest, SizeWindowSelection) {
  EXPECT_EQ(SizeListRow(19), 0);
  EXPECT_EQ(SizeListRow(20), 1);
  EXPECT_EQ(SizeListRow(38), 15);
  EXPECT_EQ(SizeListRow(99), 0);  // not in the list: the first entry
  EXPECT_EQ(SizeListRow(0), 0);
  EXPECT_EQ(ChosenEnvelopeNumber(7, 20), 30);
  EXPECT_EQ(ChosenEnvelopeNumber(-1, 99), 99);  // nothing selected: the number passed in
  EXPECT_EQ(ChosenEnvelopeNumber(16, 20), 20);
}

}  // namespace
}  // namespace vellumo
