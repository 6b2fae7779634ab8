// vellumo-cli envelopes on real files: a set-up's design and the default
// design of a size, each envelope on a page of its own, against an
// envelope run of the same design; the page the envelope itself; the
// choice of records; the stored feed method; the PDF printer's
// calibration; and the message and exit code of each failure.
#include <fstream>

#include "core/printer_calibrations.h"
#include "design/model/text_label.h"
#include "envelope_home.h"
#include "envelopes/default_envelope_design.h"
#include "envelopes/envelope_sizes.h"
#include "envelopes/printing/envelope_run.h"
#include "labels/printing/label_records.h"
#include "pdf_probe.h"
#include "printing/pdf_file.h"
#include "table_access.h"

namespace cli {
namespace {

constexpr int kDl = 27;
constexpr int kTen = 20;
// The set-up's one field stands this far right and down of the corner (units).
constexpr int kNameOffset = 48;

class EnvelopesOnFiles : public EnvelopeHome {
 protected:
  void SetUp() override {
    EnvelopeHome::SetUp();
    WriteNameDesign(SysdataPath("BIN00001.E"));
    WriteSetups({{"Bills", kDl, "BIN00001.E"},
                 {"Gone design", kDl, "BIN00002.E"},
                 {"Odd size", 99, "BIN00001.E"}});
  }

  // The last name near the top-left corner of a DL envelope.
  void WriteNameDesign(const std::string& path) {
    vellumo::design::TGDataPanel page(vellumo::design::PageKind::kEnvelope, dir_);
    vellumo::FitPageToEnvelope(page, kDl);
    auto name = std::make_unique<vellumo::design::TGPDLabel>();
    name->DataFieldName = "LNAME";
    name->DataFieldDescript = "Last Name";
    page.PlaceObject(std::move(name), QRect())->SetBounds(QRect(kNameOffset, kNameOffset, 200, 20));
    ASSERT_TRUE(page.SaveToFile(path).ok());
  }

  // What the window's printing gives on the built-in PDF printer for the
  // default design of `number`: an envelope run over all records onto
  // the envelope turned long side across.
  void PrintDefaultWithEnvelopeRun(int number, const std::string& pdf) {
    vellumo::design::TGDataPanel page(vellumo::design::PageKind::kEnvelope, dir_);
    vellumo::BuildDefaultEnvelopeDesign(page, number);
    std::unique_ptr<xbase::Table> table;
    ASSERT_TRUE(OpenTable(database_, true, &table).ok());
    vellumo::ChosenRecords chosen;
    ASSERT_TRUE(vellumo::ChooseLabelRecords(*table, vellumo::LabelRecordChoice::kAll, 0, false, &chosen).ok());
    vellumo::EnvelopeRunInput input;
    input.design = &page;
    input.table = table.get();
    input.envelope = vellumo::EnvelopePaperSize(number);
    vellumo::PageMetrics metrics;
    metrics.width = vellumo::Length::Inches(input.envelope.width());
    metrics.height = vellumo::Length::Inches(input.envelope.height());
    vellumo::TReportPdf canvas(QString::fromStdString(pdf), metrics);
    vellumo::EnvelopeRun run(std::move(input));
    run.AttachTo(canvas, false);
    ASSERT_TRUE(canvas.Execute()) << canvas.LastError().toStdString();
  }

  // The last names printed, page by page.
  std::vector<std::string> NamesOnPages(const std::string& pdf) const {
    std::vector<std::string> names;
    for (const vellumo::PdfWord& word : vellumo::WordsOf(QString::fromStdString(pdf))) {
      if (word.text.startsWith(QLatin1String("Name"))) {
        names.push_back(std::to_string(word.page) + ":" + word.text.toStdString());
      }
    }
    return names;
  }

  std::string Pdf() const { return dir_ + "/envelopes.pdf"; }
};

TEST_F(EnvelopesOnFiles, SetupPrintsOneEnvelopePerRecordOnTheEnvelopeItself) {
  WriteNumberedPeople(3);
  ASSERT_EQ(Print({"--setup", "BILLS"}, Pdf()), 0) << err_.str();
  EXPECT_EQ(NamesOnPages(Pdf()), (std::vector<std::string>{"1:Name01", "2:Name02", "3:Name03"}));
  // DL is 220 × 110 mm, long side across, the design at its corner.
  const QSizeF page = vellumo::PageSizeOf(QString::fromStdString(Pdf()));
  EXPECT_NEAR(page.width(), 220 / 25.4 * 72, 1);
  EXPECT_NEAR(page.height(), 110 / 25.4 * 72, 1);
  const std::vector<vellumo::PdfWord> words = vellumo::WordsOf(QString::fromStdString(Pdf()));
  ASSERT_FALSE(words.empty());
  EXPECT_NEAR(words[0].x_min, kNameOffset * 0.75, 1.5);  // units are 1/96 inch, points 1/72
  EXPECT_EQ(out_.str(), "3 envelopes on 3 pages; the envelope at 0.000, 0.000 inches on a page of 8.661 x 4.331 inches\n");
  EXPECT_EQ(err_.str(), "") << "a set-up's design keeps its own barcode identifiers";
}

TEST_F(EnvelopesOnFiles, SizePrintsTheDefaultDesignWhereAnEnvelopeRunPrintsIt) {
  WriteDatabase({Person("Ada", "Lovelace", "12 Main St", "Springfield", "IL", "62701-1234"),
                 Person("Bob", "Builder", "3 Elm Rd", "Portland", "OR", "97201")});
  ASSERT_EQ(Print({"--size", "20"}, Pdf()), 0) << err_.str();
  const std::string reference = dir_ + "/reference.pdf";
  PrintDefaultWithEnvelopeRun(kTen, reference);
  const std::vector<vellumo::PdfWord> words = vellumo::WordsOf(QString::fromStdString(Pdf()));
  const std::vector<vellumo::PdfWord> expected = vellumo::WordsOf(QString::fromStdString(reference));
  ASSERT_GT(words.size(), 20u);
  EXPECT_EQ(vellumo::WordsDifference(words, expected), "");
  const QSizeF page = vellumo::PageSizeOf(QString::fromStdString(Pdf()));
  EXPECT_NEAR(page.width(), 9.5 * 72, 0.5);
  EXPECT_NEAR(page.height(), 4.125 * 72, 0.5);
  // The return address at the top left, the mailing address in its zone
  // (0.5 inch and more from the left, above the barcode's clear zone).
  const vellumo::PdfWord* your = vellumo::FindWord(words, QStringLiteral("Your"));
  const vellumo::PdfWord* ada = vellumo::FindWord(words, QStringLiteral("Ada"));
  ASSERT_TRUE(your && ada);
  EXPECT_LT(your->x_min, 0.5 * 72);
  EXPECT_LT(your->y_min, 0.5 * 72);
  EXPECT_GT(ada->x_min, 0.5 * 72);
  EXPECT_GT(ada->y_min, (4.125 - 2.75) * 72);
  EXPECT_LT(ada->y_max, (4.125 - 0.625) * 72);
  EXPECT_NE(err_.str().find("give --mailer-id"), std::string::npos) << err_.str();
}

TEST_F(EnvelopesOnFiles, TheBarcodePrintsOnlyWithAMailerId) {
  WriteDatabase({Person("Ada", "Lovelace", "12 Main St", "Springfield", "IL", "62701-1234")});
  const std::string bare = dir_ + "/bare.pdf", barred = dir_ + "/barred.pdf";
  ASSERT_EQ(Print({"--size", "20"}, bare), 0) << err_.str();
  ASSERT_EQ(Print({"--size", "20", "--mailer-id", "123456"}, barred), 0) << err_.str();
  EXPECT_EQ(err_.str(), "");
  // 65 bars.
  EXPECT_GT(std::filesystem::file_size(barred), std::filesystem::file_size(bare) + 100);
}

TEST_F(EnvelopesOnFiles, EveryEnvelopeLiesAsItsDesignDoes) {
  WriteNumberedPeople(1);
  // B6 is designed upright: its page stays upright, 125 × 176 mm.
  ASSERT_EQ(Print({"--size", "35"}, Pdf()), 0) << err_.str();
  QSizeF page = vellumo::PageSizeOf(QString::fromStdString(Pdf()));
  EXPECT_NEAR(page.width(), 125 / 25.4 * 72, 1);
  EXPECT_NEAR(page.height(), 176 / 25.4 * 72, 1);
  // The others lie long side across, whatever the feed says.
  ASSERT_EQ(Print({"--size", "30", "--feed", "center,portrait,up"}, Pdf()), 0) << err_.str();
  page = vellumo::PageSizeOf(QString::fromStdString(Pdf()));
  EXPECT_NEAR(page.width(), 324 / 25.4 * 72, 1);
  EXPECT_NEAR(page.height(), 229 / 25.4 * 72, 1);
}

TEST_F(EnvelopesOnFiles, FilterRecordAndTagChooseWhatIsPrinted) {
  std::ofstream(home_ + "/VELLUMO.ini") << "[Misc]\nGlobalTagId=T57MJZ1\n";
  std::vector<Addressee> people;
  for (size_t i = 1; i <= 5; ++i) people.push_back(Numbered(i));
  people[0].tag = people[3].tag = people[4].tag = "T57MJZ1";
  people[1].tag = "OLDTAG";
  people[3].deleted = true;
  people[2].zip = people[4].zip = "97201";
  WriteDatabase(people);
  ASSERT_EQ(Print({"--setup", "Bills"}, Pdf()), 0) << err_.str();
  EXPECT_EQ(NamesOnPages(Pdf()), (std::vector<std::string>{"1:Name01", "2:Name02", "3:Name03", "4:Name05"}));
  ASSERT_EQ(Print({"--setup", "Bills", "--filter", "ZIP='97'"}, Pdf()), 0) << err_.str();
  EXPECT_EQ(NamesOnPages(Pdf()), (std::vector<std::string>{"1:Name03", "2:Name05"}));
  ASSERT_EQ(Print({"--setup", "Bills", "--tagged"}, Pdf()), 0) << err_.str();
  EXPECT_EQ(NamesOnPages(Pdf()), (std::vector<std::string>{"1:Name01", "2:Name05"}));
  ASSERT_EQ(Print({"--setup", "Bills", "--record", "3"}, Pdf()), 0) << err_.str();
  EXPECT_EQ(NamesOnPages(Pdf()), (std::vector<std::string>{"1:Name03"}));
  EXPECT_EQ(out_.str().rfind("1 envelope on 1 page;", 0), 0u) << out_.str();
}

TEST_F(EnvelopesOnFiles, WithoutFeedTheStoredMethodPlacesTheEnvelope) {
  WriteNumberedPeople(1);
  // Left, landscape, face down, turned counter-clockwise: on letter turned
  // (11 × 8.5) a DL envelope lies at x = 11 − 8.661, y = 8.5 − 4.331.
  std::ofstream(home_ + "/VELLUMO.ini")
      << "[Envelope Feed]\nPosition=0\nOrientation=1\nFacing=1\nClockWiseRotation=0\n";
  ASSERT_EQ(Print({"--setup", "Bills", "--paper", "letter"}, Pdf()), 0) << err_.str();
  EXPECT_EQ(out_.str(), "1 envelope on 1 page; the envelope at 2.339, 4.169 inches on a page of 11.000 x 8.500 inches\n");
  // --feed takes its place.
  ASSERT_EQ(Print({"--setup", "Bills", "--paper", "letter", "--feed", "right,landscape,down"}, Pdf()), 0);
  EXPECT_EQ(out_.str(), "1 envelope on 1 page; the envelope at 2.339, 0.000 inches on a page of 11.000 x 8.500 inches\n");
  // --portrait turns the page against the feed, which still places by
  // its landscape rules: x = 8.5 − 8.661 < 0, hence 0; y = 14 − 4.331.
  ASSERT_EQ(Print({"--setup", "Bills", "--paper", "legal", "--portrait"}, Pdf()), 0);
  EXPECT_EQ(out_.str(), "1 envelope on 1 page; the envelope at 0.000, 9.669 inches on a page of 8.500 x 14.000 inches\n");
  const QSizeF page = vellumo::PageSizeOf(QString::fromStdString(Pdf()));
  EXPECT_NEAR(page.width(), 8.5 * 72, 0.5);
  EXPECT_NEAR(page.height(), 14 * 72, 0.5);
}

TEST_F(EnvelopesOnFiles, ThePdfPrintersCalibrationMovesEveryEnvelope) {
  WriteNumberedPeople(2);
  const std::string plain = dir_ + "/plain.pdf", calibrated = dir_ + "/calibrated.pdf";
  ASSERT_EQ(Print({"--setup", "Bills", "--paper", "a4", "--feed", "center,landscape,up"}, plain), 0) << err_.str();
  vellumo::SetProgramDirectory(QString::fromStdString(home_));
  vellumo::PrinterCalibration calibration;
  calibration.offset_x = -0.25;
  calibration.offset_y = 0.125;
  ASSERT_TRUE(vellumo::WritePrinterCalibration(QStringLiteral("Vellumo PDF"), calibration));
  ASSERT_EQ(Print({"--setup", "Bills", "--paper", "a4", "--feed", "center,landscape,up"}, calibrated), 0)
      << err_.str();
  const std::vector<vellumo::PdfWord> before = vellumo::WordsOf(QString::fromStdString(plain));
  const std::vector<vellumo::PdfWord> after = vellumo::WordsOf(QString::fromStdString(calibrated));
  ASSERT_EQ(before.size(), 2u);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_NEAR(after[i].x_min - before[i].x_min, -0.25 * 72, 0.2) << before[i].text.toStdString();
    EXPECT_NEAR(after[i].y_min - before[i].y_min, 0.125 * 72, 0.2) << before[i].text.toStdString();
  }
}

TEST_F(EnvelopesOnFiles, FailuresSayWhatIsWrongAndWriteNothing) {
  std::vector<Addressee> people = {Numbered(1), Numbered(2)};
  people[1].deleted = true;
  WriteDatabase(people);
  const std::pair<Words, std::string> cases[] = {
      {{"--setup", "No such set-up"}, "no envelope set-up named \"No such set-up\""},
      {{"--setup", "Gone design"}, vellumo::kMissingEnvelopeDesignMessage},
      {{"--setup", "Odd size"}, "has the size 99, which no envelope has"},
      {{"--setup", "Bills", "--filter", "LNAME = = 'A'"}, "bad filter"},
      {{"--setup", "Bills", "--filter", "NOSUCHFIELD='A'"}, "bad filter"},
      {{"--setup", "Bills", "--filter", "LNAME='Nobody'"}, "no records to print"},
      {{"--setup", "Bills", "--tagged"}, "no records to print"},
      {{"--setup", "Bills", "--record", "2"}, "record 2 is marked deleted"},
      {{"--setup", "Bills", "--record", "3"}, "record 3 does not exist"},
      {{"--setup", "Bills", "--feed", "left,up"}, "bad --feed"},
      {{"--size", "24"}, "bad --size"},
      {{"--size", "20", "--landscape"}, "go with --paper"},
  };
  for (const auto& [args, message] : cases) {
    EXPECT_EQ(Print(args, Pdf()), 2) << message;
    EXPECT_NE(err_.str().find(message), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "") << message;
  }
  EXPECT_FALSE(std::filesystem::exists(Pdf()));

  EXPECT_EQ(Print({"--setup", "Bills"}, dir_ + "/no/such/folder/out.pdf"), 2);
  EXPECT_NE(err_.str().find("cannot write"), std::string::npos) << err_.str();
  EXPECT_EQ(Envelopes({"--setup", "Bills"}), 2);
  EXPECT_NE(err_.str().find("usage: vellumo-cli envelopes"), std::string::npos) << err_.str();
  std::filesystem::remove(SysdataPath("ENVELOPE.DBF"));
  EXPECT_EQ(Print({"--setup", "Bills"}, Pdf()), 2);
  EXPECT_NE(err_.str().find("cannot open the envelope set-ups"), std::string::npos) << err_.str();
  database_ = dir_ + "/NOSUCH.DBF";
  EXPECT_EQ(Print({"--size", "20"}, Pdf()), 2);
  EXPECT_NE(err_.str().find("cannot open the database"), std::string::npos) << err_.str();
  EXPECT_FALSE(std::filesystem::exists(Pdf()));
}

}  // namespace
}  // namespace cli
