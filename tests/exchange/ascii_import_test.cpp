// ASCII import: choosing the file, its field descriptions, pairing by hand
// and from a header, and the records it gives the import, edge cases of the
// line rules included.
#include <QFile>

#include "exchange/ascii_import.h"
#include "import_fixture.h"

namespace vellumo {
namespace {

class AsciiImportTest : public ImportTest {
 protected:
  QString WriteFile(const char* name, const std::string& bytes) {
    const QString path = dir_.path() + "/" + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
  }
  // Chosen with the header detected unless told.
  std::unique_ptr<AsciiImportFile> Choose(const QString& path, std::optional<bool> header = false) {
    std::unique_ptr<AsciiImportFile> file;
    QString error;
    EXPECT_TRUE(AsciiImportFile::Choose(path, {}, {}, header, &file, &error)) << error.toStdString();
    return file;
  }
  ImportTally Import(const AsciiImportFile& file) {
    std::unique_ptr<ImportDestination> dest = OpenDestination();
    QString error;
    std::unique_ptr<RecordSource> source = file.OpenSource(&error);
    EXPECT_TRUE(source) << error.toStdString();
    if (!dest || !source) return {};
    const ImportTally tally = ImportRun(*dest, *source, ImportKind::kAscii).Run();
    EXPECT_TRUE(dest->Close().ok());
    return tally;
  }
};

TEST_F(AsciiImportTest, AFileOfOneLineCannotBeImported) {
  std::unique_ptr<AsciiImportFile> file;
  QString error;
  EXPECT_FALSE(AsciiImportFile::Choose(WriteFile("one.csv", "Smith,John\r\n"), {}, {}, {}, &file, &error));
  EXPECT_EQ(error, "Unable to import from this file");
  EXPECT_FALSE(file);
}

TEST_F(AsciiImportTest, FieldsAreNumberedFromTheFirstLineWithTheirGreatestLengths) {
  std::unique_ptr<AsciiImportFile> file = Choose(WriteFile("f.csv", "ab,c\r\nabcd,\r\nx,yyyyy,extra\r\n"));
  ASSERT_TRUE(file);
  ASSERT_EQ(file->fields().size(), 2u) << "the count comes from the first line";
  EXPECT_EQ(file->fields()[0].name, "Field 1");
  EXPECT_EQ(file->fields()[1].name, "Field 2");
  EXPECT_EQ(file->fields()[0].greatest_length, 4);
  EXPECT_EQ(file->fields()[1].greatest_length, 5);
  EXPECT_FALSE(file->AnyPairing());
}

TEST_F(AsciiImportTest, EachFieldFeedsOneAddressFieldAndEachAddressFieldOneField) {
  std::unique_ptr<AsciiImportFile> file = Choose(WriteFile("f.csv", "a,b,c\r\nd,e,f\r\n"));
  file->Pair(1, "Last Name");
  file->Pair(1, "City");
  EXPECT_EQ(file->fields()[1].paired_label, "City");
  file->Pair(0, "city");
  EXPECT_EQ(file->fields()[0].paired_label, "city");
  EXPECT_EQ(file->fields()[1].paired_label, "") << "a label moved to another field leaves the first";
  file->Pair(0, "");
  EXPECT_FALSE(file->AnyPairing());
  file->Pair(2, "Email");
  file->ClearPairings();
  EXPECT_FALSE(file->AnyPairing());
}

TEST_F(AsciiImportTest, EveryLineBecomesARecordByTheLineRules) {
  std::unique_ptr<AsciiImportFile> file = Choose(WriteFile(
      "f.csv",
      "Last,City,Zip\r\n"                 // a header line is imported like any other
      "\"Smith, Jr.\",Springfield,12345\r\n"  // a quoted comma stays in its field
      "\r\n"                               // a blank line gives a blank record
      "Jones, \"x\",99,more,fields\r\n"    // blank then quote keeps the quotes; extra fields dropped
      "Short\r\n"));                       // missing fields stay blank
  file->Pair(0, "Last Name");
  file->Pair(1, "City");
  file->Pair(2, "Zip/Postal Code");
  const ImportTally tally = Import(*file);
  EXPECT_EQ(tally.imported, 5);
  EXPECT_EQ(tally.CompletionMessage(ImportKind::kAscii), "Import complete. Imported 5 records.");
  EXPECT_EQ(Column("LNAME"), (std::vector<QString>{"Last", "Smith, Jr.", "", "Jones", "Short"}));
  EXPECT_EQ(Column("CITY"), (std::vector<QString>{"City", "Springfield", "", " \"x\"", ""}));
  EXPECT_EQ(Column("ZIP"), (std::vector<QString>{"Zip", "12345", "", "99", ""}));
  ExpectWholeIndex();
}

TEST_F(AsciiImportTest, AHeaderIsLeftOutAndPairsItsColumnsByTheirTitles) {
  const QString path = WriteFile("contacts.csv",
                                 "First Name,Last Name,E-mail Address,Postal Code,Favourite Colour\r\n"
                                 "Ann,Smith,ann@example.com,02139,blue\r\n"
                                 "Bob,Jones,bob@example.com,10001,red\r\n");
  std::unique_ptr<AsciiImportFile> file = Choose(path, std::nullopt);
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->sample().dialect.header) << "detected";
  std::unique_ptr<ImportDestination> dest = OpenDestination();
  file->PairFromHeader(dest->AsciiPairingLabels());
  dest.reset();
  EXPECT_EQ(file->fields()[0].paired_label, "First Name");
  EXPECT_EQ(file->fields()[1].paired_label, "Last Name");
  EXPECT_EQ(file->fields()[2].paired_label, "Email");
  EXPECT_EQ(file->fields()[3].paired_label, "Zip/Postal Code");
  EXPECT_EQ(file->fields()[4].paired_label, "");
  const ImportTally tally = Import(*file);
  EXPECT_EQ(tally.imported, 2);
  EXPECT_EQ(Column("LNAME"), (std::vector<QString>{"Smith", "Jones"}));
  EXPECT_EQ(Column("EMAIL"), (std::vector<QString>{"ann@example.com", "bob@example.com"}));
  EXPECT_EQ(Column("ZIP"), (std::vector<QString>{"02139", "10001"}));
}

TEST_F(AsciiImportTest, LinesAreCountedFirstAndProgressIsRecordsOverLines) {
  std::unique_ptr<AsciiImportFile> file = Choose(WriteFile("f.csv", "Last Name,City\r\na,b\r\nc,d\r\ne,f\r\ng,h\r\n"), true);
  file->Pair(0, "Last Name");
  std::unique_ptr<ImportDestination> dest = OpenDestination();
  QString error;
  std::unique_ptr<RecordSource> source = file->OpenSource(&error);
  ImportRun run(*dest, *source, ImportKind::kAscii);
  QStringList said;
  std::vector<int> percents;
  run.status = [&](const QString& text) { said << text; };
  run.keep_going = [&](int percent) {
    percents.push_back(percent);
    return true;
  };
  EXPECT_EQ(run.Run().imported, 4);
  EXPECT_EQ(said, (QStringList{"Counting total lines", "Importing records", "Rebuilding Indexes "}));
  // The count's own asks come first, with 0; then one per record.
  ASSERT_GE(percents.size(), 4u);
  EXPECT_EQ(std::vector<int>(percents.end() - 4, percents.end()), (std::vector<int>{25, 50, 75, 100}));
}

TEST_F(AsciiImportTest, CancelWhileCountingImportsNothingAndStillRebuilds) {
  // Large enough for the count to ask more than once.
  std::string lines;
  for (int i = 0; i < 400000; ++i) lines += "abc,def\r\n";
  std::unique_ptr<AsciiImportFile> file = Choose(WriteFile("f.csv", lines));
  file->Pair(0, "Last Name");
  std::unique_ptr<ImportDestination> dest = OpenDestination();
  QString error;
  std::unique_ptr<RecordSource> source = file->OpenSource(&error);
  ImportRun run(*dest, *source, ImportKind::kAscii);
  run.keep_going = [](int) { return false; };
  const ImportTally tally = run.Run();
  ASSERT_TRUE(dest->Close().ok());
  EXPECT_EQ(tally.CompletionMessage(ImportKind::kAscii), "Import cancelled after importing 0 records.");
  EXPECT_TRUE(Column("LNAME").empty());
  ExpectWholeIndex();
}

TEST_F(AsciiImportTest, ALineLongerThanTheLimitIsCutAndReportedWithItsLineNumber) {
  const std::string long_line = "Long," + std::string(3000, 'z') + "\r\n";
  std::unique_ptr<AsciiImportFile> file = Choose(WriteFile("f.csv", "A,b\r\nB,c\r\n" + long_line + "C,d\r\n"));
  file->Pair(0, "Last Name");
  file->Pair(1, "Comment 1");
  const ImportTally tally = Import(*file);
  EXPECT_EQ(tally.imported, 4);
  EXPECT_EQ(tally.lines_cut, 1);
  EXPECT_EQ(tally.values_shortened, 1);
  EXPECT_EQ(Column("LNAME"), (std::vector<QString>{"A", "B", "Long", "C"})) << "the next line is read as it stands";
  EXPECT_TRUE(tally.ReportText().contains("Line 3: longer than 2048 characters")) << tally.ReportText().toStdString();
  EXPECT_TRUE(tally.ReportText().contains("Line 3, Comment 1: shortened to fit"));
}

TEST_F(AsciiImportTest, UnicodeTextsAreRespelledAndWindowsTextsKept) {
  std::unique_ptr<AsciiImportFile> utf8 = Choose(WriteFile("u.csv", "Łukasz,Kraków\r\nJosé,Zürich\r\n"));
  utf8->Pair(0, "First Name");
  utf8->Pair(1, "City");
  const ImportTally tally = Import(*utf8);
  EXPECT_EQ(Column("FNAME"), (std::vector<QString>{"Lukasz", "José"}));
  EXPECT_EQ(Column("CITY"), (std::vector<QString>{"Kraków", "Zürich"}));
  EXPECT_EQ(tally.values_respelled, 1);

  std::unique_ptr<AsciiImportFile> cp1252 = Choose(WriteFile("w.csv", "M\xfcller,x\r\nB\xe9la,y\r\n"));
  cp1252->Pair(0, "Last Name");
  EXPECT_EQ(Import(*cp1252).values_respelled, 0);
  EXPECT_EQ(Column("LNAME"), (std::vector<QString>{"", "", "Müller", "Béla"}));
}

TEST_F(AsciiImportTest, ABinaryFileIsNotOffered) {
  std::unique_ptr<AsciiImportFile> file;
  QString error;
  EXPECT_FALSE(AsciiImportFile::Choose(WriteFile("b.csv", std::string("a,b\r\n\0\0\x01,\x02\r\n", 11)), {}, {}, {},
                                       &file, &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace vellumo
