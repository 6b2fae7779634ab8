// Envelope jobs through their windows on the built-in PDF printer, read
// back from the PDF: the page is the envelope itself, the record choices,
// "Cancel" and "Stop" with their outcomes, the preview, a missing design
// file, the calibration, the preferences kept only after "Ok" in
// "Envelope Print", and the address table put back.
#include "envelopes/job/envelope_job.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <memory>

#include "address_table.h"
#include "core/printer_calibrations.h"
#include "core/settings_file.h"
#include "design/model/text_label.h"
#include "envelopes/envelope_printer.h"
#include "envelopes/job/envelope_feed.h"
#include "envelopes/job/envelope_form.h"
#include "envelopes/job/envelope_pre_print.h"
#include "labels/setup/design_file_names.h"
#include "modal_steps.h"
#include "pdf_job_fixture.h"
#include "pdf_probe.h"
#include "printing/windows/preview_form.h"

namespace vellumo {
namespace {

// The last name stands this far right and down of the envelope's corner (units, 1/96 inch).
constexpr int kNameOffset = 48;

class EnvelopeJobTest : public PdfJobTest {
 protected:
  void SetUp() override {
    PdfJobTest::SetUp();
    design::TGDataPanel page(design::PageKind::kEnvelope, dir_.path().toStdString());
    page.SetSize(QSize(912, 396));
    auto field = std::make_unique<design::TGPDLabel>();
    field->DataFieldDescript = "Last Name";
    page.PlaceObject(std::move(field), QRect())->SetBounds(QRect(kNameOffset, kNameOffset, 200, 20));
    ASSERT_TRUE(page.SaveToFile(DesignFilePath(Sysdata(), "BIN00001.E")).ok());

    // Unless a test says otherwise: "Ok" in "Envelope Print", the status
    // window's "Ok" when it waits, and the preview seen and closed.
    steps_.step = [this](QWidget* modal) {
      if (step_ && step_(modal)) return;
      if (auto* confirm = qobject_cast<TEnvelopePrePrint*>(modal)) {
        ++confirmations_;
        confirm->ok_button()->click();
      } else if (auto* status = qobject_cast<TEnvelopeForm*>(modal)) {
        if (status->button()->text() == QLatin1String("Ok")) status->button()->click();
      } else if (auto* preview = qobject_cast<TPreviewForm*>(modal)) {
        if (preview->recording()) return;
        preview_pages_ = preview->page_count();
        preview->accept();
      }
    };
  }

  std::string Sysdata() const { return SystemDataDirectory().toStdString(); }

  EnvelopeJobRequest Request(int records, LabelRecordChoice choice, bool preview = false) {
    table_ = MakeAddressTable(DataPath("ADDR.DBF"), NumberedEntries(records));
    EnvelopeJobRequest request;
    request.setup = EnvelopeSetup{"Bills", 20, "BIN00001.E"};
    request.sysdata_dir = Sysdata();
    request.addresses = table_.get();
    request.choice = choice;
    request.current_record = table_->RecNo();
    request.preview = preview;
    request.pdf_file = Pdf();
    return request;
  }

  // The test's own step on the window up; true when it dealt with it.
  std::function<bool(QWidget*)> step_;
  ModalSteps steps_;
  int confirmations_ = 0;
  size_t preview_pages_ = 0;
  std::unique_ptr<xbase::Table> table_;
};

TEST_F(EnvelopeJobTest, OnlyTheCurrentRecordOfFiveHundredPrintsOneEnvelopeOnTheEnvelopesOwnPage) {
  EnvelopeJobRequest request = Request(500, LabelRecordChoice::kCurrentOnly);
  ASSERT_TRUE(table_->Go(250).ok());
  request.current_record = 250;
  const EnvelopeJobResult result = PrintEnvelopes(request, nullptr);
  EXPECT_TRUE(result.printed);
  EXPECT_EQ(result.envelopes, 1u);
  EXPECT_EQ(result.outcome, QStringLiteral("\rEnvelope Print Completed!"));
  EXPECT_EQ(confirmations_, 1);
  EXPECT_EQ(PageCountOf(Pdf()), 1);
  // The page is the #10 envelope, long side across, the design at its corner.
  const QSizeF page = PageSizeOf(Pdf());
  EXPECT_NEAR(page.width(), 9.5 * 72, 1);
  EXPECT_NEAR(page.height(), 4.125 * 72, 1);
  const std::vector<PdfWord> words = WordsOf(Pdf());
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].text, QStringLiteral("R250"));
  EXPECT_NEAR(words[0].x_min, kNameOffset * 0.75, 1.5);
  EXPECT_EQ(table_->RecNo(), 250u);
}

TEST_F(EnvelopeJobTest, AllOfTenRecordsGiveTenPagesEachFromItsOwnRecord) {
  const EnvelopeJobResult result = PrintEnvelopes(Request(10, LabelRecordChoice::kAll), nullptr);
  EXPECT_EQ(result.envelopes, 10u);
  const std::vector<PdfWord> words = WordsOf(Pdf());
  ASSERT_EQ(words.size(), 10u);
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(words[size_t(n - 1)].page, n);
    EXPECT_EQ(words[size_t(n - 1)].text, QStringLiteral("R%1").arg(n));
  }
}

TEST_F(EnvelopeJobTest, StartFromCurrentRecordBeginsThereAndTheTableIsPutBack) {
  EnvelopeJobRequest request = Request(10, LabelRecordChoice::kAll);
  ASSERT_TRUE(table_->SetFilter("ZIP = \"10001\"").ok());
  const int order = table_->TagArea("LNAME");
  ASSERT_GT(order, 0);
  ASSERT_TRUE(table_->SetOrder(order).ok());
  ASSERT_TRUE(table_->Go(7).ok());
  request.current_record = 7;
  request.start_from_current = true;
  ASSERT_TRUE(PrintEnvelopes(request, nullptr).printed);
  QStringList printed;
  for (const PdfWord& word : WordsOf(Pdf())) printed << word.text;
  // "All records" ignores the filter, in the order in force (by last name: R10 before R2).
  EXPECT_EQ(printed, (QStringList{"R7", "R8", "R9"}));
  EXPECT_EQ(table_->filter(), "ZIP = \"10001\"");
  EXPECT_EQ(table_->IndexOrd(), order);
  EXPECT_EQ(table_->RecNo(), 7u);
}

TEST_F(EnvelopeJobTest, CancelAbortsThePrintAtOnceWithoutAQuestion) {
  step_ = [](QWidget* modal) {
    auto* status = qobject_cast<TEnvelopeForm*>(modal);
    if (status == nullptr || status->button()->text() != QLatin1String("Cancel")) return false;
    status->button()->click();
    return true;
  };
  const EnvelopeJobResult result = PrintEnvelopes(Request(300, LabelRecordChoice::kAll), nullptr);
  EXPECT_FALSE(result.printed);
  EXPECT_EQ(result.outcome, QStringLiteral("\rEnvelope Print Canceled!"));
  EXPECT_LT(result.envelopes, 300u);
  EXPECT_TRUE(messenger_.said.isEmpty()) << messenger_.said.join('|').toStdString();
  EXPECT_FALSE(QFileInfo::exists(Pdf()));
}

TEST_F(EnvelopeJobTest, APreviewOpensPreviewEnvelopeWithEveryPage) {
  QString first_caption;
  step_ = [&first_caption](QWidget* modal) {
    if (auto* preview = qobject_cast<TPreviewForm*>(modal); preview && first_caption.isEmpty()) {
      first_caption = preview->windowTitle();
    }
    return false;
  };
  const EnvelopeJobResult result = PrintEnvelopes(Request(3, LabelRecordChoice::kAll, true), nullptr);
  EXPECT_TRUE(result.printed);
  EXPECT_EQ(result.outcome, QString());
  EXPECT_EQ(first_caption, QStringLiteral("Preview Envelope"));
  EXPECT_EQ(preview_pages_, 3u);
  EXPECT_FALSE(QFileInfo::exists(Pdf()));
}

TEST_F(EnvelopeJobTest, StopEndsAPreviewBeforeTheNextEnvelope) {
  step_ = [](QWidget* modal) {
    if (auto* status = qobject_cast<TEnvelopeForm*>(modal); status && status->button()->text() == "Stop") {
      status->button()->click();
      return true;
    }
    auto* preview = qobject_cast<TPreviewForm*>(modal);
    if (preview == nullptr || !preview->recording()) return false;
    preview->stop_button()->click();
    return true;
  };
  const EnvelopeJobResult result = PrintEnvelopes(Request(300, LabelRecordChoice::kAll, true), nullptr);
  EXPECT_EQ(result.outcome, QStringLiteral("\rPreview Stopped!"));
  EXPECT_LT(result.envelopes, 300u);
  EXPECT_GE(result.envelopes, 1u);
}

TEST_F(EnvelopeJobTest, AMissingDesignFileIsToldAndNothingIsAsked) {
  EnvelopeJobRequest request = Request(3, LabelRecordChoice::kAll);
  request.setup.design_file = "BIN00009.E";
  const EnvelopeJobResult result = PrintEnvelopes(request, nullptr);
  EXPECT_FALSE(result.confirmed);
  EXPECT_EQ(messenger_.said,
            QStringList{QStringLiteral("Envelope definition file has been removed from the sysdata directory")});
  EXPECT_EQ(confirmations_, 0);
  EXPECT_FALSE(QFileInfo::exists(Pdf()));
}

TEST_F(EnvelopeJobTest, ASetupOfNoEnvelopeSizeIsToldAndNothingIsPrinted) {
  EnvelopeJobRequest request = Request(3, LabelRecordChoice::kAll);
  request.setup.number = 99;
  const EnvelopeJobResult result = PrintEnvelopes(request, nullptr);
  EXPECT_FALSE(result.confirmed);
  EXPECT_EQ(messenger_.said, QStringList{QStringLiteral("This envelope setup has no envelope size (99).\r\n"
                                                        "Choose a size for it with Modify.")});
  EXPECT_FALSE(QFileInfo::exists(Pdf()));
}

TEST_F(EnvelopeJobTest, PrintingTakesThePrintersCalibration) {
  EnvelopeJobRequest request = Request(1, LabelRecordChoice::kCurrentOnly);
  ASSERT_TRUE(PrintEnvelopes(request, nullptr).printed);
  const std::vector<PdfWord> plain = WordsOf(Pdf());
  ASSERT_TRUE(WritePrinterCalibration(TheSharedPrinter().PrinterName(), {.offset_x = 0.25, .offset_y = -0.125}));
  ASSERT_TRUE(PrintEnvelopes(request, nullptr).printed);
  const std::vector<PdfWord> moved = WordsOf(Pdf());
  ASSERT_EQ(plain.size(), 1u);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_NEAR(moved[0].x_min - plain[0].x_min, 18, 0.5);
  EXPECT_NEAR(moved[0].y_min - plain[0].y_min, -9, 0.5);
}

TEST_F(EnvelopeJobTest, TheFeedMethodAndPrinterAreKeptAfterOkInEnvelopePrint) {
  const FeedMethod chosen{FeedPosition::kLeft, false, false, false};
  bool feed_asked = false;
  step_ = [&chosen, &feed_asked](QWidget* modal) {
    if (auto* feed = qobject_cast<TEnvelopeFeed*>(modal)) {
      feed->left_button()->click();
      feed->portrait_button()->click();
      feed->up_button()->click();
      feed->ok_button()->click();
      return true;
    }
    auto* confirm = qobject_cast<TEnvelopePrePrint*>(modal);
    if (confirm == nullptr || confirm->method() == chosen) return false;
    // From the event loop, not from within this step: the feed window's
    // own loop must see the steps that follow.
    if (!feed_asked) QTimer::singleShot(0, confirm->feed_button(), &QPushButton::click);
    feed_asked = true;
    return true;
  };
  ASSERT_TRUE(PrintEnvelopes(Request(1, LabelRecordChoice::kCurrentOnly), nullptr).printed);
  const SettingsFile settings(SettingsFilePath());
  EXPECT_EQ(ReadFeedMethod(settings), chosen);
  const EnvelopePrinter printer = ReadEnvelopePrinter(settings);
  EXPECT_EQ(printer.printer, TheSharedPrinter().PrinterNames().last());
  // The PDF printer's page is the envelope, long side across, whatever the feed's orientation.
  EXPECT_EQ(printer.landscape, std::optional<bool>(true));
  EXPECT_EQ(printer.paper, TheSharedPrinter().CurrentPaperName());
}

TEST_F(EnvelopeJobTest, CancelInEnvelopePrintStopsTheJobAndKeepsNothing) {
  step_ = [](QWidget* modal) {
    auto* confirm = qobject_cast<TEnvelopePrePrint*>(modal);
    if (confirm == nullptr) return false;
    confirm->cancel_button()->click();
    return true;
  };
  const EnvelopeJobResult result = PrintEnvelopes(Request(3, LabelRecordChoice::kAll), nullptr);
  EXPECT_FALSE(result.confirmed);
  EXPECT_FALSE(result.printed);
  EXPECT_FALSE(QFileInfo::exists(Pdf()));
  const SettingsFile settings(SettingsFilePath());
  EXPECT_FALSE(settings.HasKey(QStringLiteral("Envelope Feed"), QStringLiteral("Position")));
  EXPECT_FALSE(settings.HasKey(QStringLiteral("Envelope Printer"), QStringLiteral("Printer")));
}

TEST_F(EnvelopeJobTest, StoredPreferencesArePutOnThePrinterBeforeTheJob) {
  SettingsFile settings(SettingsFilePath());
  WriteFeedMethod(settings, FeedMethod{FeedPosition::kRight, false, true, false});
  ASSERT_TRUE(settings.Save());
  QString feed_shown;
  step_ = [&feed_shown](QWidget* modal) {
    auto* confirm = qobject_cast<TEnvelopePrePrint*>(modal);
    if (confirm == nullptr) return false;
    feed_shown = confirm->feed_text()->text();
    confirm->ok_button()->click();
    return true;
  };
  ASSERT_TRUE(PrintEnvelopes(Request(1, LabelRecordChoice::kCurrentOnly), nullptr).printed);
  EXPECT_EQ(feed_shown, QStringLiteral("Position: Right\r\nOrientation : Portrait\r\nFacing Down"));
}

}  // namespace
}  // namespace vellumo
