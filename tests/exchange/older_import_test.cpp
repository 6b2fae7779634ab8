// Import from the two older generations: the structure check, the field
// rules of each, the date and memo rules, and the import into an open table.
#include <QFile>

#include "exchange/older_import.h"
#include "import_fixture.h"

namespace vellumo {
namespace {

class OlderImportTest : public ImportTest {
 protected:
  // An older file holding the version's fields (lower-case names, and
  // CARRIER or TAG as the version has them) and these records.
  QString MakeOlder(OlderVersion version, const std::vector<Values>& records, const char* name = "OLD.DBF") {
    std::vector<xbase::FieldDef> fields;
    for (const QString& field : OlderRequiredFields(version)) {
      const char type = field == "MEMO" ? 'M' : field == "ISDEL" ? 'L' : 'C';
      fields.push_back({field.toLower().toStdString(), type, static_cast<uint16_t>(type == 'M' ? 10 : type == 'L' ? 1 : 40),
                        0, 0, 0});
    }
    return MakeTable(name, fields, records);
  }
  std::unique_ptr<xbase::Table> Open(const QString& path, OlderVersion version) {
    std::unique_ptr<xbase::Table> table;
    QString error;
    EXPECT_TRUE(OpenOlderFile(path, version, &table, &error)) << error.toStdString();
    return table;
  }
  QString Refusal(const QString& path, OlderVersion version) {
    std::unique_ptr<xbase::Table> table;
    QString error;
    EXPECT_FALSE(OpenOlderFile(path, version, &table, &error));
    EXPECT_FALSE(table);
    return error;
  }
  // Imports the older file into the database as the older-file window
  // does: into a table already open.
  ImportTally ImportOlder(const QString& path, OlderVersion version, const std::function<bool(int)>& keep_going = {}) {
    std::unique_ptr<xbase::Table> older = Open(path, version);
    std::unique_ptr<xbase::Table> table;
    EXPECT_TRUE(xbase::Table::Open(path_.toStdString(), {}, &table).ok());
    if (!older || !table) return {};
    ImportDestination dest(table.get());
    std::unique_ptr<RecordSource> source = OlderRecordSource(*older, version);
    ImportRun run(dest, *source, ImportKind::kOlder);
    run.keep_going = keep_going;
    const ImportTally tally = run.Run();
    EXPECT_TRUE(table->Close().ok());
    return tally;
  }
  std::string Memo(uint32_t recno) {
    std::unique_ptr<xbase::Table> table;
    EXPECT_TRUE(xbase::Table::Open(path_.toStdString(), {}, &table).ok());
    std::string memo;
    EXPECT_TRUE(table->Go(recno).ok());
    EXPECT_TRUE(table->GetMemo("MEMO", &memo).ok());
    return memo;
  }
};

TEST_F(OlderImportTest, CaptionsNameTheVersion) {
  EXPECT_EQ(OlderCaption(OlderVersion::k1x), "Import Vellumo 1.x DBF");
  EXPECT_EQ(OlderCaption(OlderVersion::k2x), "Import Vellumo 2.x DBF");
  EXPECT_EQ(OlderRequiredFields(OlderVersion::k1x).size(), 18);
  EXPECT_EQ(OlderRequiredFields(OlderVersion::k2x).size(), 23);
}

TEST_F(OlderImportTest, EachVersionRefusesTheOthersFilesAndFilesItCannotUse) {
  const QString first = MakeOlder(OlderVersion::k1x, {{{"lname", "A"}}}, "ONE.DBF");
  const QString second = MakeOlder(OlderVersion::k2x, {{{"lname", "B"}}}, "TWO.DBF");
  EXPECT_EQ(Refusal(second, OlderVersion::k1x), second + " does not appear to be a Vellumo 1.x DBF");
  EXPECT_EQ(Refusal(first, OlderVersion::k2x), first + " does not appear to be a Vellumo 2.x DBF");
  EXPECT_TRUE(Open(first, OlderVersion::k1x)) << "lower-case names satisfy the check";
  EXPECT_TRUE(Open(second, OlderVersion::k2x));

  const QString empty = MakeOlder(OlderVersion::k1x, {}, "EMPTY.DBF");
  EXPECT_EQ(Refusal(empty, OlderVersion::k1x), "There are no records in " + empty);
  const QString missing = dir_.path() + "/NONE.DBF";
  EXPECT_TRUE(Refusal(missing, OlderVersion::k2x).startsWith("Unable to open the file " + missing + "\r\n"));
}

TEST_F(OlderImportTest, FirstGenerationRecordsCarryNotesIntoCodesAndNormaliseTheirDates) {
  const QString path = MakeOlder(
      OlderVersion::k1x, {{{"lname", "Smith"}, {"notes", "VIP"}, {"carrier", "C001"}, {"date", "12/25/2024"},
                           {"memo", "8 chars!"}, {"phone", "555-1234"}},
                          {{"lname", "Jones"}, {"date", "20230704"}, {"memo", "abc"}},
                          {{"lname", "Brown"}, {"date", "soon"}}});
  const ImportTally tally = ImportOlder(path, OlderVersion::k1x);
  EXPECT_EQ(tally.imported, 3);
  EXPECT_EQ(tally.CompletionMessage(ImportKind::kOlder), "Import complete. Imported 3 records.");
  EXPECT_EQ(Column("LNAME"), (std::vector<QString>{"Smith", "Jones", "Brown"}));
  EXPECT_EQ(Column("CODES"), (std::vector<QString>{"VIP", "", ""}));
  EXPECT_EQ(Column("PHONE")[0], "555-1234");
  EXPECT_EQ(Column("DATE"), (std::vector<QString>{"20241225", "20230704", ""}));
  EXPECT_EQ(Column("TAG"), (std::vector<QString>{"", "", ""}));
  EXPECT_EQ(Memo(1), "8 chars! ") << "a memo of a multiple of 4 characters gets a blank";
  EXPECT_EQ(Memo(2), "abc");
  EXPECT_EQ(Memo(3), "");
  ExpectWholeIndex();
}

TEST_F(OlderImportTest, SecondGenerationRecordsArriveUntaggedWithTheirOwnFields) {
  const QString path = MakeOlder(OlderVersion::k2x,
                                 {{{"lname", "Smith"}, {"tag", "ABC1234"}, {"isdel", "T"}, {"street2", "Flat 2"},
                                   {"phone2", "555-9"}, {"user1", "one"}, {"user2", "two"}, {"codes", "X"},
                                   {"date", "20200101"}, {"memo", "line one\r\nline12"}}});
  const ImportTally tally = ImportOlder(path, OlderVersion::k2x);
  EXPECT_EQ(tally.imported, 1);
  EXPECT_EQ(Column("TAG")[0], "");
  EXPECT_EQ(Column("ISDEL")[0], "T");
  EXPECT_EQ(Column("STREET2")[0], "Flat 2");
  EXPECT_EQ(Column("PHONE2")[0], "555-9");
  EXPECT_EQ(Column("USER1")[0], "one");
  EXPECT_EQ(Column("USER2")[0], "two");
  EXPECT_EQ(Column("CODES")[0], "X");
  EXPECT_EQ(Column("DATE")[0], "20200101");
  EXPECT_EQ(Memo(1), "line one\r\nline12 ") << "16 characters, the break counting two: a blank added";
}

TEST_F(OlderImportTest, TextsLongerThanTheirFieldsAreCutToTheWidthAndCounted) {
  const QString path = MakeOlder(OlderVersion::k1x, {{{"lname", "A name far longer than thirty chars"}}});
  const ImportTally tally = ImportOlder(path, OlderVersion::k1x);
  EXPECT_EQ(Column("LNAME")[0], "A name far longer than thirty") << "30 characters, the last a blank";
  EXPECT_EQ(tally.values_shortened, 1);
  EXPECT_TRUE(tally.ReportText().contains("Record 1, Last Name: shortened to fit 30 characters"));
}

TEST_F(OlderImportTest, CancellingAtTheThirdRecordCountsThreeAndStillRebuilds) {
  std::vector<Values> records(6, Values{{"lname", "Same"}});
  const QString path = MakeOlder(OlderVersion::k2x, records);
  int calls = 0;
  const ImportTally tally = ImportOlder(path, OlderVersion::k2x, [&](int) { return ++calls < 3; });
  EXPECT_EQ(tally.CompletionMessage(ImportKind::kOlder), "Import cancelled after importing 3 records.");
  EXPECT_EQ(Column("LNAME").size(), 3u);
  ExpectWholeIndex();
}

}  // namespace
}  // namespace vellumo
