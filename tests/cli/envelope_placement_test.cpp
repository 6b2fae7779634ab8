// Where every feed method puts the envelope on a letter page, read back
// from the PDF the envelopes command writes: the envelope's top-left
// corner (found from the return address, which stands a fixed way from
// it) and the mailing address's first word, for a #10 and a DL envelope,
// against placements worked out by hand. The page is portrait or
// landscape as the feed method's orientation says.
//
// Letter portrait is 8.5 × 11 inches, turned 11 × 8.5. A #10 envelope is
// 9.5 × 4.125; a DL envelope is placed by its true size, 220 × 110 mm =
// 8.6614 × 4.3307 inches (not by its design size, 8.8 × 4.4).
#include <span>

#include "envelope_home.h"
#include "pdf_probe.h"

namespace cli {
namespace {

struct Placement {
  const char* feed;
  double x, y;  // the envelope's top-left corner, inches
};

// Portrait: the envelope is wider than the page, so every offset across
// it is below 0 and becomes 0 (right face up and left face down:
// 8.5 − 9.5 = −1; centre: (8.5 − 9.5) / 2 = −0.5; for DL 8.5 − 8.6614 =
// −0.16), and portrait pages take the envelope at their top (y = 0).
#define PORTRAIT_FEEDS                                                                                        \
  {"left,portrait,up", 0, 0}, {"right,portrait,up", 0, 0}, {"center,portrait,up", 0, 0},                      \
      {"left,portrait,down", 0, 0}, {"right,portrait,down", 0, 0}, {"center,portrait,down", 0, 0}

const Placement kNumberTen[] = {
    PORTRAIT_FEEDS,
    // Landscape, turned counter-clockwise onto the paper: the page's right
    // end leads, x = 11 − 9.5 = 1.5. Face up the page's top lies at the
    // tray's left: left y = 0, right y = 8.5 − 4.125 = 4.375, centre
    // 4.375 / 2 = 2.1875. Face down left and right change places.
    {"left,landscape,up", 1.5, 0},
    {"right,landscape,up", 1.5, 4.375},
    {"center,landscape,up", 1.5, 2.1875},
    {"left,landscape,down", 1.5, 4.375},  // face down, left, no clockwise rotation: 1.5, 4.375
    {"right,landscape,down", 1.5, 0},
    {"center,landscape,down", 1.5, 2.1875},
    // Turned clockwise: the page's left end leads, x = 0, and its top lies
    // at the tray's right, so left and right change places once more.
    // Face up, right, clockwise is at the page's top (y = 0): an envelope
    // placed at y = 4.375 there would be printed on the tray's far side.
    {"left,landscape,up,clockwise", 0, 4.375},
    {"right,landscape,up,clockwise", 0, 0},
    {"center,landscape,up,clockwise", 0, 2.1875},
    {"left,landscape,down,clockwise", 0, 0},
    {"right,landscape,down,clockwise", 0, 4.375},
    {"center,landscape,down,clockwise", 0, 2.1875},
};

// Landscape: x = 11 − 8.6614 = 2.3386 turned counter-clockwise; room
// across 8.5 − 4.3307 = 4.1693, half of it 2.0846.
const Placement kDl[] = {
    PORTRAIT_FEEDS,
    {"left,landscape,up", 2.3386, 0},
    {"right,landscape,up", 2.3386, 4.1693},
    {"center,landscape,up", 2.3386, 2.0846},
    {"left,landscape,down", 2.3386, 4.1693},
    {"right,landscape,down", 2.3386, 0},
    {"center,landscape,down", 2.3386, 2.0846},
    {"left,landscape,up,clockwise", 0, 4.1693},
    {"right,landscape,up,clockwise", 0, 0},
    {"center,landscape,up,clockwise", 0, 2.0846},
    {"left,landscape,down,clockwise", 0, 0},
    {"right,landscape,down,clockwise", 0, 4.1693},
    {"center,landscape,down,clockwise", 0, 2.0846},
};

#undef PORTRAIT_FEEDS

// Points from the page's corner.
struct At {
  double x, y;
};

class EnvelopePlacement : public EnvelopeHome {
 protected:
  void SetUp() override {
    EnvelopeHome::SetUp();
    WriteDatabase({Person("Ada", "Lovelace", "12 Main St", "Springfield", "IL", "62701-1234")});
  }

  // The return address's and the mailing address's first words.
  void PrintAndFind(const Words& args, At* sender, At* addressee) {
    const std::string pdf = dir_ + "/placed.pdf";
    ASSERT_EQ(Print(args, pdf), 0) << err_.str();
    const std::vector<vellumo::PdfWord> words = vellumo::WordsOf(QString::fromStdString(pdf));
    const vellumo::PdfWord* your = vellumo::FindWord(words, QStringLiteral("Your"));
    const vellumo::PdfWord* ada = vellumo::FindWord(words, QStringLiteral("Ada"));
    ASSERT_TRUE(your && ada) << args[1];
    *sender = {your->x_min, your->y_min};
    *addressee = {ada->x_min, ada->y_min};
  }

  // For every feed, on letter: the corner where the return address puts
  // it, and the mailing address as far from the corner as on the envelope
  // page, where the design stands at (0, 0).
  void ExpectPlacements(const char* size, std::span<const Placement> placements) {
    At sender_offset{}, address_offset{};
    PrintAndFind({"--size", size}, &sender_offset, &address_offset);
    for (const Placement& expected : placements) {
      At sender{}, addressee{};
      PrintAndFind({"--size", size, "--paper", "letter", "--feed", expected.feed}, &sender, &addressee);
      EXPECT_NEAR((sender.x - sender_offset.x) / 72, expected.x, 0.005) << size << " " << expected.feed;
      EXPECT_NEAR((sender.y - sender_offset.y) / 72, expected.y, 0.005) << size << " " << expected.feed;
      EXPECT_NEAR(addressee.x, expected.x * 72 + address_offset.x, 0.36) << size << " " << expected.feed;
      EXPECT_NEAR(addressee.y, expected.y * 72 + address_offset.y, 0.36) << size << " " << expected.feed;
    }
  }
};

TEST_F(EnvelopePlacement, EveryFeedOfANumberTenOnLetter) { ExpectPlacements("20", kNumberTen); }

TEST_F(EnvelopePlacement, EveryFeedOfADlEnvelopeOnLetter) { ExpectPlacements("27", kDl); }

TEST_F(EnvelopePlacement, APageThatIsTheEnvelopeTakesItAtItsCornerWhateverTheFeed) {
  At sender_offset{}, address_offset{};
  PrintAndFind({"--size", "20"}, &sender_offset, &address_offset);
  // The return address stands inside its zone, 1/8 inch in from the corner.
  EXPECT_NEAR(sender_offset.x / 72, 0.125, 0.02);
  for (const Placement& feed : kNumberTen) {
    At sender{}, addressee{};
    PrintAndFind({"--size", "20", "--feed", feed.feed}, &sender, &addressee);
    EXPECT_NEAR(sender.x, sender_offset.x, 0.01) << feed.feed;
    EXPECT_NEAR(sender.y, sender_offset.y, 0.01) << feed.feed;
    EXPECT_NEAR(addressee.x, address_offset.x, 0.01) << feed.feed;
    EXPECT_NEAR(addressee.y, address_offset.y, 0.01) << feed.feed;
  }
}

}  // namespace
}  // namespace cli
