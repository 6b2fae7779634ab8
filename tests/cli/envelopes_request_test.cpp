// vellumo-cli envelopes: its arguments, the feed method as typed, and the
// refusal of everything that cannot be printed.
#include <gtest/gtest.h>

#include "envelope_request.h"

namespace cli {
namespace {

using vellumo::FeedMethod;
using vellumo::FeedPosition;

const Words kBase = {"DB.DBF", "--size", "20", "--pdf", "out.pdf"};

Words With(Words extra) {
  Words args = kBase;
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

TEST(EnvelopesRequest, ReadsEveryChoice) {
  EnvelopeRequest request;
  ASSERT_TRUE(ParseEnvelopeRequest(With({"--tagged", "--feed", "right,portrait,up", "--paper", "Legal",
                                         "--landscape", "--mailer-id", "123456", "--home", "/h"}),
                                   &request)
                  .ok());
  EXPECT_EQ(request.database, "DB.DBF");
  EXPECT_EQ(request.size, 20);
  EXPECT_TRUE(request.setup.empty());
  EXPECT_EQ(request.records.choice, RecordChoice::kTagged);
  ASSERT_TRUE(request.feed.has_value());
  EXPECT_EQ(*request.feed, (FeedMethod{FeedPosition::kRight, false, false, false}));
  EXPECT_EQ(request.paper, 5);
  EXPECT_EQ(request.landscape, true);
  EXPECT_EQ(request.mailer_id, "123456");
  EXPECT_EQ(request.pdf, "out.pdf");
  EXPECT_EQ(request.home, "/h");

  // Nothing but the design and the output: all records, the stored feed
  // method, the envelope itself as the page.
  ASSERT_TRUE(ParseEnvelopeRequest({"DB.DBF", "--setup", "Bills", "--pdf", "o.pdf", "--record", "7"}, &request).ok());
  EXPECT_EQ(request.setup, "Bills");
  EXPECT_EQ(request.size, 0);
  EXPECT_EQ(request.records.choice, RecordChoice::kRecord);
  EXPECT_EQ(request.records.record, 7u);
  EXPECT_FALSE(request.feed.has_value());
  EXPECT_EQ(request.paper, 0);
  EXPECT_FALSE(request.landscape.has_value());

  ASSERT_TRUE(ParseEnvelopeRequest(With({"--paper", "a4", "--portrait", "--filter", "ZIP='6'"}), &request).ok());
  EXPECT_EQ(request.paper, 9);
  EXPECT_EQ(request.landscape, false);
  EXPECT_EQ(request.records.choice, RecordChoice::kFilter);
  EXPECT_EQ(request.records.filter, "ZIP='6'");
  ASSERT_TRUE(ParseEnvelopeRequest(With({"--paper", "letter"}), &request).ok());
  EXPECT_EQ(request.paper, 1);
  EXPECT_FALSE(request.landscape.has_value()) << "the feed method's orientation decides";
}

TEST(EnvelopesRequest, FeedWordsInAnyOrderAndCase) {
  const std::pair<const char*, FeedMethod> cases[] = {
      {"left,landscape,down", {FeedPosition::kLeft, true, true, false}},
      {"CENTER, Portrait, Up", {FeedPosition::kCentre, false, false, false}},
      {"down,clockwise,right,landscape", {FeedPosition::kRight, true, true, true}},
      {"up,landscape,left,clockwise", {FeedPosition::kLeft, true, false, true}},
      {"left,,landscape,up,", {FeedPosition::kLeft, true, false, false}},
  };
  for (const auto& [text, expected] : cases) {
    FeedMethod method;
    ASSERT_TRUE(ParseFeedMethod(text, &method).ok()) << text;
    EXPECT_EQ(method, expected) << text;
  }
}

TEST(EnvelopesRequest, RefusesFeedsThatSayTooLittleOrTooMuch) {
  const std::pair<const char*, const char*> cases[] = {
      {"left,landscape", "give a position, an orientation and a facing"},
      {"", "give a position, an orientation and a facing"},
      {"left,right,landscape,up", "says again"},
      {"left,landscape,up,down", "says again"},
      {"left,landscape,up,clockwise,clockwise", "says again"},
      {"left,portrait,up,clockwise", "clockwise turns landscape pages only"},
      {"left,landscape,sideways", "\"sideways\" is no feed word"},
  };
  for (const auto& [text, message] : cases) {
    FeedMethod method{FeedPosition::kRight, false, false, false};
    const FeedMethod before = method;
    const xbase::Status s = ParseFeedMethod(text, &method);
    EXPECT_FALSE(s.ok()) << text;
    EXPECT_NE(s.message().find(message), std::string::npos) << text << ": " << s.message();
    EXPECT_EQ(method, before) << "a refused feed leaves the method alone";
  }
}

TEST(EnvelopesRequest, RefusesWhatCannotBePrinted) {
  const std::pair<Words, const char*> cases[] = {
      {{"DB.DBF", "--pdf", "out.pdf"}, "one of --setup and --size"},
      {{"DB.DBF", "--setup", "A", "--size", "20", "--pdf", "out.pdf"}, "one of --setup and --size"},
      {{"DB.DBF", "--size", "20"}, "--pdf"},
      {{"DB.DBF", "--size", "20", "--pdf", ""}, "--pdf"},
      {{"--size", "20", "--pdf", "out.pdf"}, "one address database"},
      {{"A.DBF", "B.DBF", "--size", "20", "--pdf", "out.pdf"}, "one address database"},
      {{"DB.DBF", "--size", "24", "--pdf", "out.pdf"}, "bad --size \"24\""},
      {{"DB.DBF", "--size", "1", "--pdf", "out.pdf"}, "bad --size"},
      {{"DB.DBF", "--size", "20x", "--pdf", "out.pdf"}, "bad --size"},
      {{"DB.DBF", "--size", "", "--pdf", "out.pdf"}, "bad --size"},
      {{"DB.DBF", "--setup", "A", "--mailer-id", "123456", "--pdf", "out.pdf"}, "--mailer-id goes with --size"},
      {With({"--mailer-id", "12345"}), "bad --mailer-id"},
      {With({"--feed", "left"}), "bad --feed"},
      {With({"--paper", "tabloid"}), "bad --paper \"tabloid\""},
      {With({"--landscape"}), "go with --paper"},
      {With({"--portrait"}), "go with --paper"},
      {With({"--paper", "letter", "--landscape", "--portrait"}), "at most one of --landscape and --portrait"},
      {With({"--record", "0"}), "bad --record"},
      {With({"--filter", "ZIP='1'", "--record", "2"}), "at most one of"},
      {With({"--filter", " "}), "--filter is empty"},
      {With({"--copies", "2"}), "unknown option --copies"},
      {With({"--feed"}), "--feed needs a value"},
  };
  for (const auto& [args, message] : cases) {
    EnvelopeRequest request;
    const xbase::Status s = ParseEnvelopeRequest(args, &request);
    EXPECT_FALSE(s.ok()) << message;
    EXPECT_NE(s.message().find(message), std::string::npos) << s.message();
  }
}

TEST(EnvelopesRequest, UsageListsEverySizeWithItsNumber) {
  const std::string usage = EnvelopesUsage();
  EXPECT_EQ(usage.rfind("usage: vellumo-cli envelopes DB", 0), 0u);
  EXPECT_NE(usage.find("    20  Envelope #10 4 1/8 x 9 1/2 inches\n"), std::string::npos) << usage;
  EXPECT_NE(usage.find("    27  Envelope DL 110 x 220 mm\n"), std::string::npos) << usage;
  EXPECT_NE(usage.find("    38  6 3/4 Envelope 3 5/8 x 6 1/2 inches"), std::string::npos) << usage;
  EXPECT_NE(usage.back(), '\n');
}

}  // namespace
}  // namespace cli
