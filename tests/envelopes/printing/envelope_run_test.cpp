// The envelope loop on real pages: one envelope a page, each from its own
// record, the design where the feed method puts the envelope, one
// envelope for the current record only, nothing printed told as such, and
// the printable-area frame in previews only.
#include "envelopes/printing/envelope_run.h"

#include <gtest/gtest.h>

#include <memory>

#include "address_table.h"
#include "design/model/text_label.h"
#include "envelopes/envelope_sizes.h"
#include "pdf_probe.h"
#include "printing/pdf_file.h"
#include "printing/report_destinations.h"
#include "test_home.h"

namespace vellumo {
namespace {

// The name stands this far right and down of the design's corner (units).
constexpr int kNameOffset = 48;

class EnvelopeRunTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    page_ = std::make_unique<design::TGDataPanel>(design::PageKind::kEnvelope, dir_.path().toStdString());
    page_->SetSize(QSize(912, 396));
    auto field = std::make_unique<design::TGPDLabel>();
    field->DataFieldDescript = "Last Name";
    page_->PlaceObject(std::move(field), QRect())->SetBounds(QRect(kNameOffset, kNameOffset, 200, 20));
  }

  EnvelopeRunInput Input(QSizeF envelope = EnvelopePaperSize(20)) {
    EnvelopeRunInput input;
    input.design = page_.get();
    input.table = table_.get();
    input.feed = FeedMethod{FeedPosition::kLeft, true, true, false};
    input.envelope = envelope;
    return input;
  }

  EnvelopeRunTally Run(EnvelopeRunInput input, QSizeF page_inches) {
    EnvelopeRun run(std::move(input));
    PageMetrics metrics;
    metrics.width = Length::Inches(page_inches.width());
    metrics.height = Length::Inches(page_inches.height());
    TReportPdf pdf(Pdf(), metrics);
    run.AttachTo(pdf, /*previewing=*/false);
    EXPECT_TRUE(pdf.Execute()) << pdf.LastError().toStdString();
    words_ = WordsOf(Pdf());
    return run.tally();
  }

  QString Pdf() const { return dir_.filePath(QStringLiteral("envelopes.pdf")); }

  // Where the name's word starts, inches from the page's corner, less the
  // name's place in the design: the envelope's corner.
  QPointF EnvelopeCornerOf(const PdfWord& word) const {
    return {word.x_min / 72 - kNameOffset / 96.0, word.y_min / 72 - kNameOffset / 96.0};
  }

  std::unique_ptr<design::TGDataPanel> page_;
  std::unique_ptr<xbase::Table> table_;
  std::vector<PdfWord> words_;
};

TEST_F(EnvelopeRunTest, TenRecordsGiveTenPagesEachFromItsOwnRecord) {
  table_ = MakeAddressTable(DataPath("ADDR.DBF"), NumberedEntries(10));
  const EnvelopeRunTally tally = Run(Input(), QSizeF(11, 8.5));
  EXPECT_EQ(tally.envelopes, 10u);
  EXPECT_EQ(tally.pages, 10);
  EXPECT_EQ(PageCountOf(Pdf()), 10);
  ASSERT_EQ(words_.size(), 10u);
  for (int n = 1; n <= 10; ++n) {
    const PdfWord& word = words_[size_t(n - 1)];
    EXPECT_EQ(word.page, n);
    EXPECT_EQ(word.text, QStringLiteral("R%1").arg(n));
    // Face down, landscape, left, counter-clockwise: (11 − 9.5, 8.5 − 4.125).
    const QPointF corner = EnvelopeCornerOf(word);
    EXPECT_NEAR(corner.x(), 1.5, 0.04);
    EXPECT_NEAR(corner.y(), 4.375, 0.06);
  }
  EXPECT_EQ(EnvelopeOutcomeText(EnvelopeOutcome::kPrintCompleted, tally), "\rEnvelope Print Completed!");
}

TEST_F(EnvelopeRunTest, EnvelopePageTakesTheDesignAtItsCorner) {
  table_ = MakeAddressTable(DataPath("ADDR.DBF"), NumberedEntries(1));
  const QSizeF dl = EnvelopePaperSize(27);
  const EnvelopeRunTally tally = Run(Input(dl), dl);
  EXPECT_EQ(tally.origin, QPointF(0, 0));
  const QSizeF points = PageSizeOf(Pdf());
  EXPECT_NEAR(points.width(), 220 / 25.4 * 72, 1);
  EXPECT_NEAR(points.height(), 110 / 25.4 * 72, 1);
  const PdfWord* word = FindWord(words_, QStringLiteral("R1"));
  ASSERT_NE(word, nullptr);
  EXPECT_NEAR(EnvelopeCornerOf(*word).x(), 0, 0.04);
}

TEST_F(EnvelopeRunTest, CurrentRecordOnlyPrintsOneEnvelope) {
  table_ = MakeAddressTable(DataPath("ADDR.DBF"), NumberedEntries(50));
  ASSERT_TRUE(table_->Go(7).ok());
  EnvelopeRunInput input = Input();
  input.current_only = true;
  const EnvelopeRunTally tally = Run(input, QSizeF(11, 8.5));
  EXPECT_EQ(tally.envelopes, 1u);
  ASSERT_EQ(words_.size(), 1u);
  EXPECT_EQ(words_[0].text, "R7");
  EXPECT_EQ(table_->RecNo(), 7u);  // the current record does not move
}

TEST_F(EnvelopeRunTest, StopEndsTheRunBeforeTheNextEnvelope) {
  table_ = MakeAddressTable(DataPath("ADDR.DBF"), NumberedEntries(5));
  EnvelopeRunInput input = Input();
  int asked = 0;
  input.keep_going = [&asked] { return ++asked < 2; };
  const EnvelopeRunTally tally = Run(input, QSizeF(11, 8.5));
  EXPECT_EQ(tally.envelopes, 2u);
  EXPECT_TRUE(tally.stopped);
}

TEST_F(EnvelopeRunTest, RunThatPrintedNothingDoesNotPassForCompleted) {
  table_ = MakeAddressTable(DataPath("ADDR.DBF"), NumberedEntries(3));
  ASSERT_TRUE(table_->SetFilter("LNAME = \"NOBODY\"").ok());
  ASSERT_TRUE(table_->GoTop().ok());
  const EnvelopeRunTally tally = Run(Input(), QSizeF(11, 8.5));
  EXPECT_EQ(tally.envelopes, 0u);
  EXPECT_TRUE(words_.empty());
  EXPECT_EQ(EnvelopeOutcomeText(EnvelopeOutcome::kPrintCompleted, tally), kNothingPrintedText);
  EXPECT_EQ(EnvelopeOutcomeText(EnvelopeOutcome::kPreviewCompleted, tally), kNothingPrintedText);
  EXPECT_EQ(EnvelopeOutcomeText(EnvelopeOutcome::kPreviewStopped, tally), "\rPreview Stopped!");
  EXPECT_EQ(EnvelopeOutcomeText(EnvelopeOutcome::kPrintAborted, tally), "\rEnvelope Print Canceled!");
}

// Red pixels down the page's left edge, where the printable area's frame
// runs on a canvas that can reach the whole page.
int RedPixelsAtLeftEdge(const QImage& page) {
  int red = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < 2; ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() - c.green() > 40 && c.red() - c.blue() > 40) ++red;
    }
  }
  return red;
}

TEST_F(EnvelopeRunTest, OnlyAPreviewShowsThePrintableArea) {
  table_ = MakeAddressTable(DataPath("ADDR.DBF"), NumberedEntries(2));
  for (bool previewing : {true, false}) {
    ASSERT_TRUE(table_->GoTop().ok());
    EnvelopeRun run(Input());
    TCanvasReport canvas(QSizeF(11, 8.5), 100);
    run.AttachTo(canvas, previewing);
    ASSERT_TRUE(canvas.Execute());
    ASSERT_EQ(canvas.pages().size(), 2u);
    for (const QImage& page : canvas.pages()) {
      if (previewing) {
        EXPECT_GT(RedPixelsAtLeftEdge(page), 50);
      } else {
        EXPECT_EQ(RedPixelsAtLeftEdge(page), 0);
      }
    }
  }
}

}  // namespace
}  // namespace vellumo
