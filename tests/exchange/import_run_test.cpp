// The import loop: appending, messages, cancel, failures, values that do
// not fit, the rebuild with its gauge, and batches of commits.
#include <QFile>

#include "import_fixture.h"

namespace vellumo {
namespace {

using RunTest = ImportTest;

TEST_F(RunTest, AppendsEveryRecordThenRebuildsAllTags) {
  std::unique_ptr<ImportDestination> dest = OpenDestination();
  ASSERT_TRUE(dest);
  ListSource source({Incoming({{"LNAME", "Smith"}, {"FNAME", "Ann"}}, 1), Incoming({{"LNAME", "Jones"}}, 2),
                     Incoming({}, 3)});
  ImportRun run(*dest, source, ImportKind::kAscii);
  QStringList said;
  int rebuild_starts = 0;
  std::vector<int> gauge;
  std::vector<int> percents;
  run.status = [&](const QString& text) {
    said << text;
    // The rebuild's status comes after its start was announced.
    if (text.startsWith("Rebuilding")) {
      EXPECT_EQ(rebuild_starts, 1);
    }
  };
  run.rebuilding = [&] { ++rebuild_starts; };
  run.gauge = [&](int position) { gauge.push_back(position); };
  run.keep_going = [&](int percent) {
    percents.push_back(percent);
    // While appending, the table has no index and the mark is there.
    EXPECT_EQ(dest->table().TagCount(), 0u);
    EXPECT_TRUE(ImportWasInterrupted(path_));
    return true;
  };
  const ImportTally tally = run.Run();
  ASSERT_TRUE(dest->Close().ok());

  EXPECT_EQ(tally.imported, 3);
  EXPECT_EQ(tally.CompletionMessage(ImportKind::kAscii), "Import complete. Imported 3 records.");
  EXPECT_TRUE(tally.FailureMessage().isEmpty());
  EXPECT_EQ(said, (QStringList{"Importing records", "Rebuilding Indexes "}));
  EXPECT_EQ(percents, (std::vector<int>{33, 66, 100}));
  ASSERT_FALSE(gauge.empty());
  EXPECT_EQ(gauge.front(), 0);
  EXPECT_EQ(gauge.back(), 100);
  EXPECT_TRUE(std::is_sorted(gauge.begin(), gauge.end()));
  EXPECT_EQ(Column("LNAME"), (std::vector<QString>{"Smith", "Jones", ""}));
  EXPECT_EQ(Column("FNAME"), (std::vector<QString>{"Ann", "", ""}));
  ExpectWholeIndex();
}

TEST_F(RunTest, CancelStopsAfterTheRecordItWasAskedOnWhichIsCounted) {
  std::unique_ptr<ImportDestination> dest = OpenDestination();
  std::vector<IncomingRecord> records;
  for (int i = 0; i < 10; ++i) records.push_back(Incoming({{"LNAME", QString::number(i)}}, i + 1));
  ListSource source(records);
  ImportRun run(*dest, source, ImportKind::kOlder);
  int calls = 0;
  run.keep_going = [&](int) { return ++calls < 3; };
  const ImportTally tally = run.Run();
  ASSERT_TRUE(dest->Close().ok());
  EXPECT_TRUE(tally.cancelled);
  EXPECT_EQ(tally.imported, 3);
  EXPECT_EQ(tally.CompletionMessage(ImportKind::kOlder), "Import cancelled after importing 3 records.");
  EXPECT_EQ(Column("LNAME").size(), 3u);
  ExpectWholeIndex();
}

TEST_F(RunTest, AReadFailureKeepsThePostedRecordsAndSaysSoInEachKindsWords) {
  std::unique_ptr<ImportDestination> dest = OpenDestination();
  ListSource source({Incoming({{"LNAME", "A"}}), Incoming({{"LNAME", "B"}}), Incoming({{"LNAME", "C"}})}, 2,
                    "disk gone");
  ImportTally tally = ImportRun(*dest, source, ImportKind::kAscii).Run();
  ASSERT_TRUE(dest->Close().ok());
  EXPECT_TRUE(tally.read_failed);
  EXPECT_EQ(tally.CompletionMessage(ImportKind::kAscii),
            "Unknown error reading ASCII file after importing 2 records.\r\ndisk gone");
  EXPECT_TRUE(tally.FailureMessage().isEmpty()) << "the ASCII import says it in one message";
  EXPECT_EQ(Column("LNAME"), (std::vector<QString>{"A", "B"}));
  ExpectWholeIndex();

  // The other imports tell the failure first, then the count as if complete.
  tally.kind = ImportKind::kDbf;
  EXPECT_EQ(tally.FailureMessage(), "Unknown error while importing.\r\ndisk gone");
  EXPECT_EQ(tally.CompletionMessage(ImportKind::kDbf), "Import complete. Imported 2 records.");
  tally.cancelled = true;
  EXPECT_EQ(tally.CompletionMessage(ImportKind::kDbf), "Import cancelled after importing 2 records.");
  // The read failure goes before the write failure and the cancel.
  tally.write_failed = true;
  EXPECT_TRUE(tally.CompletionMessage(ImportKind::kAscii).startsWith("Unknown error reading ASCII file"));
  tally.read_failed = false;
  EXPECT_TRUE(tally.CompletionMessage(ImportKind::kAscii)
                  .startsWith("Unknown error writing to data file after importing 2 records."));
}

TEST_F(RunTest, ValuesLongerThanTheirFieldsAreShortenedCountedAndReportedByLine) {
  const QString long_name(45, QLatin1Char('x'));
  IncomingRecord cut_line = Incoming({{"FNAME", "Bo"}}, 9);
  cut_line.cut = true;
  const ImportTally tally = ImportList({Incoming({{"LNAME", long_name}, {"CITY", "Springfield"}}, 4),
                                        Incoming({{"CITY", QString(31, QLatin1Char('c'))}}, 7), cut_line});
  EXPECT_EQ(Column("LNAME")[0], QString(30, QLatin1Char('x')));
  EXPECT_EQ(Column("CITY")[1], QString(30, QLatin1Char('c')));
  EXPECT_EQ(tally.values_shortened, 2);
  EXPECT_EQ(tally.lines_cut, 1);
  EXPECT_EQ(tally.CompletionMessage(ImportKind::kAscii),
            "Import complete. Imported 3 records. 1 line was longer than 2048 characters; its end was not "
            "imported. 2 values were shortened to fit their fields. The import report tells where.");
  const QString report = tally.ReportText();
  EXPECT_TRUE(report.contains("Line 4, Last Name: shortened to fit 30 characters\n")) << report.toStdString();
  EXPECT_TRUE(report.contains("Line 7, City: shortened to fit 30 characters\n"));
  EXPECT_TRUE(report.contains("Line 9: longer than 2048 characters; its end was not imported\n"));
}

TEST_F(RunTest, OneShortenedValueIsToldInTheSingular) {
  const ImportTally tally = ImportList({Incoming({{"LNAME", QString(31, QLatin1Char('x'))}}, 1)});
  EXPECT_EQ(tally.CompletionMessage(ImportKind::kAscii),
            "Import complete. Imported 1 records. 1 value was shortened to fit its field. The import report "
            "tells where.");
}

TEST_F(RunTest, TextsOutsideTheCodePageAreStoredInTheirClosestSpellingAndCounted) {
  const ImportTally tally =
      ImportList({Incoming({{"FNAME", "Łukasz"}, {"LNAME", "Nguyễn"}, {"CITY", "München"}}, 1),
                  Incoming({{"CITY", "東京"}}, 2)},
                 ImportKind::kVCard);
  EXPECT_EQ(Column("FNAME")[0], "Lukasz");
  EXPECT_EQ(Column("LNAME")[0], "Nguyen");
  EXPECT_EQ(Column("CITY")[0], "München") << "a character of the code page stays as it is";
  EXPECT_EQ(Column("CITY")[1], "??");
  EXPECT_EQ(tally.values_respelled, 2);
  EXPECT_EQ(tally.values_lost_characters, 1);
  const QString message = tally.CompletionMessage(ImportKind::kVCard);
  EXPECT_TRUE(message.contains(" 2 values were stored with the closest spelling the database can hold."));
  EXPECT_TRUE(message.contains(" 1 value had characters the database cannot hold in any spelling"));
  EXPECT_TRUE(tally.ReportText().contains("Card 1, First Name: stored as \"Lukasz\"\n"));
}

TEST_F(RunTest, MemoIsStoredAndATextTheFieldTypeRefusesIsLeftOutAndCounted) {
  IncomingRecord record = Incoming({{"LNAME", "Memo"}, {"ISDEL", "perhaps"}}, 5);
  record.memo = "first line\r\nsecond";
  record.has_memo = true;
  const ImportTally tally = ImportList({record}, ImportKind::kDbf);
  EXPECT_EQ(tally.imported, 1);
  EXPECT_EQ(tally.values_refused, 1);
  EXPECT_TRUE(tally.ReportText().contains("Record 5, Deleted: \"perhaps\" does not suit the field; left out"));
  std::unique_ptr<xbase::Table> table;
  ASSERT_TRUE(xbase::Table::Open(path_.toStdString(), {}, &table).ok());
  ASSERT_TRUE(table->Go(1).ok());
  std::string memo;
  ASSERT_TRUE(table->GetMemo("MEMO", &memo).ok());
  EXPECT_EQ(memo, "first line\r\nsecond");
  EXPECT_EQ(table->GetTrimString("LNAME"), "Memo");
}

TEST_F(RunTest, RecordsAreCommittedInBatchesAndTheLastOnesAtTheEnd) {
  std::vector<IncomingRecord> records;
  const int count = 2 * ImportRun::kCommitEvery + 17;
  for (int i = 0; i < count; ++i) records.push_back(Incoming({{"LNAME", QString::number(i)}}, i + 1));
  std::unique_ptr<ImportDestination> dest = OpenDestination();
  ListSource source(records);
  ImportRun run(*dest, source, ImportKind::kAscii);
  std::vector<int> committed;
  run.committed = [&](int n) { committed.push_back(n); };
  const ImportTally tally = run.Run();
  ASSERT_TRUE(dest->Close().ok());
  EXPECT_EQ(tally.imported, count);
  ASSERT_GE(committed.size(), 3u);
  EXPECT_TRUE(std::is_sorted(committed.begin(), committed.end()));
  for (size_t i = 1; i < committed.size(); ++i) EXPECT_LE(committed[i] - committed[i - 1], ImportRun::kCommitEvery);
  EXPECT_EQ(committed.back(), count);
  EXPECT_EQ(Column("LNAME").size(), static_cast<size_t>(count));
}

TEST_F(RunTest, NotesBeyondTheLimitAreCountedNotKept) {
  ImportTally tally;
  for (size_t i = 0; i < ImportTally::kMaxNotes + 5; ++i) tally.AddNote(static_cast<int64_t>(i), "LNAME", "x");
  EXPECT_EQ(tally.notes.size(), ImportTally::kMaxNotes);
  EXPECT_TRUE(tally.ReportText().endsWith("... and 5 more\n"));
}

TEST_F(RunTest, OffersTheVisibleFieldsOfTheDestinationForPairing) {
  std::unique_ptr<ImportDestination> dest = OpenDestination();
  const QStringList ascii = dest->AsciiPairingLabels();
  EXPECT_EQ(ascii.size(), 19);
  EXPECT_EQ(ascii.first(), "Last Name");
  EXPECT_EQ(ascii.last(), "Comment 2");
  EXPECT_FALSE(ascii.contains("Actual Date")) << "the date is hidden";
  EXPECT_EQ(dest->DbfPairingLabels(), ascii) << "the only other visible field, none, is a memo or ISDEL";
}

TEST_F(RunTest, ADestinationThatIsNotAnAddressDatabaseIsRefused) {
  ASSERT_TRUE(xbase::Table::Create(DataPath("OTHER.DBF").toStdString(), {{"NAME", 'C', 20, 0, 0, 0}}).ok());
  std::unique_ptr<ImportDestination> dest;
  QString error;
  EXPECT_FALSE(ImportDestination::Open(DataPath("OTHER.DBF"), &dest, &error));
  EXPECT_EQ(error, DataPath("OTHER.DBF") + " has no field LNAME");
  EXPECT_FALSE(ImportDestination::Open(DataPath("NONE.DBF"), &dest, &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(ImportGaugeTest, RisesByEachTagsTotalOverEighteen) {
  RebuildGauge import(RebuildGauge::kImportDivisor);
  RebuildGauge reindex;
  import.StartIndexing();
  reindex.StartIndexing();
  EXPECT_EQ(import.Report(0), 0);
  EXPECT_EQ(import.Report(9), 1) << "9/18 rounds to 1";
  EXPECT_EQ(import.Report(100), 6);
  EXPECT_EQ(import.Report(0), 6) << "a new tag starts from 0 and adds nothing yet";
  for (int tag = 1; tag < 18; ++tag) {
    import.Report(100);
    import.Report(0);
    reindex.Report(100);
    reindex.Report(0);
  }
  reindex.Report(100);
  EXPECT_EQ(import.position(), 100) << "18 whole tags fill it";
  EXPECT_EQ(reindex.position(), 86) << "the reindex rule divides by 21";
  import.Report(100);
  EXPECT_EQ(import.position(), 100);
}

}  // namespace
}  // namespace vellumo
