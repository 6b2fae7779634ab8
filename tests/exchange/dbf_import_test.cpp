// DBF import: choosing the source, automatic and changed pairing, the menu's
// candidates by type, the texts of each field type, memos, and the import.
#include <QFile>

#include "exchange/dbf_import.h"
#include "import_fixture.h"

namespace vellumo {
namespace {

using xbase::FieldDef;

class DbfImportTest : public ImportTest {
 protected:
  std::unique_ptr<DbfImportFile> Choose(const QString& path) {
    std::unique_ptr<DbfImportFile> file;
    QString error;
    EXPECT_TRUE(DbfImportFile::Choose(path, &file, &error)) << error.toStdString();
    return file;
  }
  QString Refusal(const QString& path) {
    std::unique_ptr<DbfImportFile> file;
    QString error;
    EXPECT_FALSE(DbfImportFile::Choose(path, &file, &error));
    EXPECT_FALSE(file);
    return error;
  }
  // The destination field a source field feeds, by name ("" for none).
  QString Fed(const DbfImportFile& file, const xbase::Table& dest, int source_field) {
    const int d = file.pairing()[static_cast<size_t>(source_field)];
    return d < 0 ? QString() : QString::fromStdString(dest.schema().field(static_cast<size_t>(d)).name);
  }
};

TEST_F(DbfImportTest, PairsByFieldNameOrDisplayLabelFirstComeFirstServed) {
  const QString path = MakeTable("SRC.DBF",
                                  {{"zip", 'C', 10}, {"DELETED", 'L', 1}, {"ISDEL", 'L', 1}, {"lname", 'C', 20},
                                   {"AMOUNT", 'N', 8, 2}, {"NOTES", 'M', 10}, {"EXTRA", 'M', 10}, {"PHONE", 'F', 12, 2}},
                                  {{{"zip", "12345"}}});
  std::unique_ptr<DbfImportFile> file = Choose(path);
  std::unique_ptr<ImportDestination> dest = OpenDestination();
  ASSERT_TRUE(file && dest);
  EXPECT_FALSE(file->AnyPairing());
  file->AutomaticPairing(dest->table());
  EXPECT_EQ(Fed(*file, dest->table(), 0), "ZIP") << "by field name, whatever the case";
  EXPECT_EQ(Fed(*file, dest->table(), 1), "ISDEL") << "by its display label, Deleted";
  EXPECT_EQ(Fed(*file, dest->table(), 2), "") << "ISDEL is fed already";
  EXPECT_EQ(Fed(*file, dest->table(), 3), "LNAME");
  EXPECT_EQ(Fed(*file, dest->table(), 4), "");
  EXPECT_EQ(Fed(*file, dest->table(), 5), "MEMO");
  EXPECT_EQ(Fed(*file, dest->table(), 6), "") << "one memo feeds MEMO";
  EXPECT_EQ(Fed(*file, dest->table(), 7), "PHONE") << "a float is a number";
  EXPECT_TRUE(file->AnyPairing());

  // The automatic pairing runs once per file.
  file->Pair(0, -1);
  file->AutomaticPairing(dest->table());
  EXPECT_EQ(Fed(*file, dest->table(), 0), "");
}

TEST_F(DbfImportTest, PairingAFieldTakesItsDestinationFromAnyOther) {
  const QString path = MakeTable("SRC.DBF", {{"A", 'C', 10}, {"B", 'C', 10}}, {{{"A", "x"}}});
  std::unique_ptr<DbfImportFile> file = Choose(path);
  std::unique_ptr<ImportDestination> dest = OpenDestination();
  const int city = dest->table().FieldIndex("CITY");
  file->Pair(0, city);
  file->Pair(1, city);
  EXPECT_EQ(file->pairing(), (std::vector<int>{-1, city}));
  file->Pair(1, -1);
  EXPECT_FALSE(file->AnyPairing());
}

TEST_F(DbfImportTest, TheMenuOffersMemosForAMemoDatesForADateAndTheRestOtherwise) {
  const QString path = MakeTable("SRC.DBF", {{"NAME", 'C', 10}, {"BORN", 'D', 8}, {"NOTE", 'M', 10}, {"OK", 'L', 1}},
                                  {{{"NAME", "x"}}});
  const QString other = dir_.path() + "/DEST.DBF";
  ASSERT_TRUE(xbase::Table::Create(other.toStdString(), {{"TEXT", 'C', 10}, {"WHEN", 'D', 8}, {"MEMO", 'M', 10}}).ok());
  std::unique_ptr<xbase::Table> dest;
  ASSERT_TRUE(xbase::Table::Open(other.toStdString(), {}, &dest).ok());
  std::unique_ptr<DbfImportFile> file = Choose(path);
  EXPECT_EQ(file->SourceFields(), (QStringList{"NAME", "BORN", "NOTE", "OK"}));
  EXPECT_EQ(file->Candidates(*dest, 0), (QStringList{"NAME", "BORN", "OK"}));
  EXPECT_EQ(file->Candidates(*dest, 1), QStringList{"BORN"});
  EXPECT_EQ(file->Candidates(*dest, 2), QStringList{"NOTE"});
}

TEST_F(DbfImportTest, ImportsEachTypeInItsDisplayFormAndTheMemoIntoEveryRecord) {
  const QString path =
      MakeTable("SRC.DBF",
                 {{"LNAME", 'C', 20}, {"VIP", 'L', 1}, {"AMOUNT", 'N', 8, 2}, {"BORN", 'D', 8}, {"DATE", 'D', 8},
                  {"NOTES", 'M', 10}, {"CITY", 'C', 20}},
                 {{{"LNAME", "Smith"}, {"VIP", "T"}, {"AMOUNT", "12.5"}, {"BORN", "20241225"}, {"DATE", "20240102"},
                   {"NOTES", "likes tea\r\nand cake"}, {"CITY", ""}},
                  {{"LNAME", "Jones"}, {"VIP", "F"}, {"NOTES", "second"}, {"CITY", "Leeds"}}});
  const QByteArray before = [&] {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }();
  std::unique_ptr<DbfImportFile> file = Choose(path);
  std::unique_ptr<ImportDestination> dest = OpenDestination();
  file->AutomaticPairing(dest->table());
  file->Pair(1, dest->table().FieldIndex("USER1"));
  file->Pair(2, dest->table().FieldIndex("USER2"));
  file->Pair(3, dest->table().FieldIndex("CODES"));
  std::unique_ptr<RecordSource> source = file->OpenSource(dest->table());
  const ImportTally tally = ImportRun(*dest, *source, ImportKind::kDbf).Run();
  ASSERT_TRUE(dest->Close().ok());
  EXPECT_EQ(tally.imported, 2);
  EXPECT_EQ(tally.CompletionMessage(ImportKind::kDbf), "Import complete. Imported 2 records.");
  EXPECT_EQ(Column("LNAME"), (std::vector<QString>{"Smith", "Jones"}));
  EXPECT_EQ(Column("USER1"), (std::vector<QString>{"T", "F"})) << "a logical's display text";
  EXPECT_EQ(Column("USER2"), (std::vector<QString>{"12.50", ""})) << "a number without its padding; blank stays blank";
  EXPECT_EQ(Column("CODES"), (std::vector<QString>{"12/25/2024", ""})) << "a date in the short-date form";
  EXPECT_EQ(Column("DATE"), (std::vector<QString>{"20240102", ""})) << "into DATE a date goes as its key";
  EXPECT_EQ(Column("CITY"), (std::vector<QString>{"", "Leeds"}));
  std::unique_ptr<xbase::Table> table;
  ASSERT_TRUE(xbase::Table::Open(path_.toStdString(), {}, &table).ok());
  std::string memo;
  ASSERT_TRUE(table->Go(1).ok());
  ASSERT_TRUE(table->GetMemo("MEMO", &memo).ok());
  EXPECT_EQ(memo, "likes tea\r\nand cake");
  ASSERT_TRUE(table->Go(2).ok());
  ASSERT_TRUE(table->GetMemo("MEMO", &memo).ok());
  EXPECT_EQ(memo, "second");
  table.reset();
  ExpectWholeIndex();
  file.reset();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before) << "the source is only read";
}

TEST_F(DbfImportTest, RecordsMarkedDeletedInTheSourceAreNotImported) {
  const QString path = MakeTable("SRC.DBF", {{"LNAME", 'C', 20}}, {{{"LNAME", "Kept"}}, {{"LNAME", "Gone"}}});
  {
    std::unique_ptr<xbase::Table> table;
    ASSERT_TRUE(xbase::Table::Open(path.toStdString(), {}, &table).ok());
    ASSERT_TRUE(table->Go(2).ok());
    ASSERT_TRUE(table->Delete().ok());
    ASSERT_TRUE(table->Close().ok());
  }
  std::unique_ptr<DbfImportFile> file = Choose(path);
  std::unique_ptr<ImportDestination> dest = OpenDestination();
  file->AutomaticPairing(dest->table());
  std::unique_ptr<RecordSource> source = file->OpenSource(dest->table());
  EXPECT_EQ(ImportRun(*dest, *source, ImportKind::kDbf).Run().imported, 1);
  ASSERT_TRUE(dest->Close().ok());
  EXPECT_EQ(Column("LNAME"), std::vector<QString>{"Kept"});
}

TEST_F(DbfImportTest, UnopenableEmptyDamagedAndTextlessFilesAreRefusedWithTheirMessages) {
  const QString missing = dir_.path() + "/NONE.DBF";
  EXPECT_TRUE(Refusal(missing).startsWith("Unable to open the file " + missing + "\r\n"));

  const QString empty = MakeTable("EMPTY.DBF", {{"LNAME", 'C', 20}}, {});
  EXPECT_EQ(Refusal(empty), "There are no records in " + empty);

  const QString numbers = MakeTable("NUMBERS.DBF", {{"N", 'N', 5}}, {{{"N", "1"}}});
  EXPECT_EQ(Refusal(numbers), numbers + " has no character fields to import");

  const QString damaged = dir_.path() + "/DAMAGED.DBF";
  QFile f(damaged);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(700, '\x47'));
  f.close();
  EXPECT_TRUE(Refusal(damaged).startsWith("Unable to open the file " + damaged + "\r\n"));
}

TEST_F(DbfImportTest, TheSourceStaysOpenToOtherReaders) {
  const QString path = MakeTable("SRC.DBF", {{"LNAME", 'C', 20}}, {{{"LNAME", "x"}}});
  std::unique_ptr<DbfImportFile> file = Choose(path);
  xbase::OpenOptions shared;
  shared.exclusive = false;
  std::unique_ptr<xbase::Table> other;
  EXPECT_TRUE(xbase::Table::Open(path.toStdString(), shared, &other).ok());
}

}  // namespace
}  // namespace vellumo
