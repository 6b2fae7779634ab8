// The export loop: which records it copies and in what order, the three
// kinds of target, the checks on the target, cancel and write errors.
#include <QFile>
#include <QFileInfo>

#include "exchange/export_run.h"
#include "export_test_table.h"
#include "support/watched_env.h"

namespace vellumo {
namespace {

class ExportRunTest : public ExportTableTest {
 protected:
  ExportTally Export(ExportKind kind, const QString& target, std::function<bool(int)> keep_going = nullptr) {
    ExportRun run(*table_, kind, target);
    run.keep_going = std::move(keep_going);
    return run.Run();
  }
};

TEST_F(ExportRunTest, TextCopyWritesTheFilteredRecordsInTheCurrentOrderAsTwentyQuotedFields) {
  Add({{"LNAME", "Zorn"}, {"FNAME", "Ann"}, {"STATE", "NY"}});
  Add({{"LNAME", "Abel"}, {"FNAME", "Bo"}, {"STATE", "NY"}, {"CODES", "VIP"}, {"DATE", "20240131"}});
  Add({{"LNAME", "Mills"}, {"STATE", "CA"}});
  Add({{"LNAME", "Kent"}, {"STATE", "NY"}, {"PREFIX", "Dr."}, {"USER1", "one"}, {"USER2", "two"}});
  UseOrder("LNAME");
  ASSERT_TRUE(table_->SetFilter("STATE = \"NY\" .and. !ISDEL").ok());

  const ExportTally tally = Export(ExportKind::kText, Path("OUT.TXT"));
  EXPECT_TRUE(tally.error.isEmpty()) << tally.error.toStdString();
  EXPECT_EQ(tally.copied, 3);
  EXPECT_FALSE(tally.cancelled);
  EXPECT_EQ(FileBytes(Path("OUT.TXT")),
            // PREFIX FNAME MIDDLE LNAME TITLE ORG STREET STREET2 CITY STATE ZIP COUNTRY PHONE PHONE2 EMAIL FAX
            // DATE USER1 USER2 CODES
            QByteArray("\"\",\"Bo\",\"\",\"Abel\",\"\",\"\",\"\",\"\",\"\",\"NY\",\"\",\"\",\"\",\"\",\"\",\"\","
                       "\"20240131\",\"\",\"\",\"VIP\"\r\n"
                       "\"Dr.\",\"\",\"\",\"Kent\",\"\",\"\",\"\",\"\",\"\",\"NY\",\"\",\"\",\"\",\"\",\"\",\"\","
                       "\"\",\"one\",\"two\",\"\"\r\n"
                       "\"\",\"Ann\",\"\",\"Zorn\",\"\",\"\",\"\",\"\",\"\",\"NY\",\"\",\"\",\"\",\"\",\"\",\"\","
                       "\"\",\"\",\"\",\"\"\r\n"));
}

TEST_F(ExportRunTest, TextCopyDoublesQuotesAndKeepsTheStoredBytes) {
  Add({{"LNAME", QString::fromUtf8("Müller")}, {"ORG", "The \"Best\" Co"}});
  ASSERT_EQ(Export(ExportKind::kText, Path("OUT.TXT")).copied, 1);
  const QByteArray bytes = FileBytes(Path("OUT.TXT"));
  EXPECT_TRUE(bytes.contains(QByteArray("\"M\xFCller\""))) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\"The \"\"Best\"\" Co\"")) << bytes.toStdString();
}

TEST_F(ExportRunTest, DeletedRecordsAreNotCopiedAndTheCurrentRecordStays) {
  Add({{"LNAME", "Keep"}});
  Add({{"LNAME", "Gone"}});
  Add({{"LNAME", "Also"}});
  ASSERT_TRUE(table_->Go(2).ok());
  ASSERT_TRUE(table_->Delete().ok());
  ASSERT_TRUE(table_->Go(3).ok());
  EXPECT_EQ(Export(ExportKind::kText, Path("OUT.TXT")).copied, 2);
  EXPECT_EQ(table_->RecNo(), 3u);
  EXPECT_FALSE(FileBytes(Path("OUT.TXT")).contains("Gone"));
}

TEST_F(ExportRunTest, RecordsBeyondOneBatchAreEachCopiedOnceInOrder) {
  constexpr int kRecords = 4096 + 905;
  for (int i = 0; i < kRecords; ++i) {
    ASSERT_TRUE(table_->AppendBlank().ok());
    ASSERT_TRUE(table_->Replace("LNAME", QString::asprintf("N%05d", kRecords - i).toStdString()).ok());
  }
  ASSERT_TRUE(table_->Commit().ok());
  UseOrder("LNAME");
  ASSERT_EQ(Export(ExportKind::kText, Path("OUT.TXT")).copied, kRecords);
  const QList<QByteArray> lines = FileBytes(Path("OUT.TXT")).split('\n');
  ASSERT_EQ(lines.size(), kRecords + 1);  // the last line end leaves an empty piece
  for (int i = 0; i < kRecords; ++i) {
    ASSERT_TRUE(lines[i].startsWith(QString::asprintf("\"\",\"\",\"\",\"N%05d\"", i + 1).toLatin1())) << i;
  }
}

TEST_F(ExportRunTest, DbfCopyHasTheStructureTheTwentyFieldsAndTheMemoRuleButNoTagOrIndex) {
  Add({{"LNAME", "Abel"}, {"FNAME", "Bo"}, {"ZIP", "10001"}, {"DATE", "20240131"}, {"CODES", "X"}}, "12345678",
      "TAGID");
  Add({{"LNAME", "Zorn"}, {"USER2", "note"}}, "abcde");
  // A stale index of the target's name would be taken for its own.
  QFile stale(Path("COPY.CDX"));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write("not an index");
  stale.close();

  const ExportTally tally = Export(ExportKind::kDbf, Path("COPY.DBF"));
  ASSERT_TRUE(tally.error.isEmpty()) << tally.error.toStdString();
  EXPECT_EQ(tally.copied, 2);
  EXPECT_FALSE(QFileInfo::exists(Path("COPY.CDX")));

  std::unique_ptr<xbase::Table> copy;
  ASSERT_TRUE(OpenTableFile(Path("COPY.DBF"), &copy));
  EXPECT_EQ(copy->schema().fields(), table_->schema().fields());
  EXPECT_EQ(copy->RecCount(), 2u);
  ASSERT_TRUE(copy->Go(1).ok());
  AddressRecord first;
  ASSERT_TRUE(ReadAddressRecord(*copy, &first).ok());
  EXPECT_EQ(first.Get("LNAME"), "Abel");
  EXPECT_EQ(first.Get("FNAME"), "Bo");
  EXPECT_EQ(first.Get("ZIP"), "10001");
  EXPECT_EQ(first.Get("DATE"), "20240131");
  EXPECT_EQ(first.Get("CODES"), "X");
  EXPECT_EQ(first.tag, "");
  EXPECT_FALSE(copy->GetLogical("ISDEL"));
  EXPECT_EQ(first.memo, "12345678 ");  // a length that is a multiple of 4 gets a blank
  ASSERT_TRUE(copy->Go(2).ok());
  AddressRecord second;
  ASSERT_TRUE(ReadAddressRecord(*copy, &second).ok());
  EXPECT_EQ(second.Get("USER2"), "note");
  EXPECT_EQ(second.memo, "abcde");
}

TEST_F(ExportRunTest, ACancelStopsAfterTheRecordItAnswered) {
  for (const char* name : {"A", "B", "C", "D", "E"}) Add({{"LNAME", name}});
  std::vector<int> percents;
  const ExportTally tally = Export(ExportKind::kText, Path("OUT.TXT"), [&percents](int percent) {
    percents.push_back(percent);
    return percents.size() < 3;
  });
  EXPECT_TRUE(tally.cancelled);
  EXPECT_EQ(tally.copied, 3);
  EXPECT_EQ(percents, (std::vector<int>{20, 40, 60}));
  EXPECT_EQ(FileBytes(Path("OUT.TXT")).count("\r\n"), 3);
}

TEST_F(ExportRunTest, AWriteErrorIsReportedWithItsReason) {
  xbase::WatchedEnv env(xbase::Env::Default());
  Add({{"LNAME", "A"}});
  for (ExportKind kind : {ExportKind::kText, ExportKind::kDbf, ExportKind::kVCard}) {
    env.fail_writes = true;
    ExportRun run(*table_, kind, Path("OUT.DBF"), &env);
    const ExportTally tally = run.Run();
    env.fail_writes = false;
    EXPECT_TRUE(tally.error.startsWith("There was an error copying\r\n")) << tally.error.toStdString();
  }
}

TEST_F(ExportRunTest, VCardCopyWritesOneCardPerRecord) {
  Add({{"LNAME", "Abel"}, {"FNAME", "Bo"}});
  Add({{"LNAME", "Zorn"}, {"FNAME", "Ann"}});
  ASSERT_EQ(Export(ExportKind::kVCard, Path("OUT.VCF")).copied, 2);
  const QByteArray bytes = FileBytes(Path("OUT.VCF"));
  EXPECT_EQ(bytes.count("BEGIN:VCARD\r\n"), 2);
  EXPECT_EQ(bytes.count("END:VCARD\r\n"), 2);
  EXPECT_TRUE(bytes.contains("Abel"));
  EXPECT_TRUE(bytes.contains("Zorn"));
}

TEST(ExportTargetTest, ExtensionSelfCopyAndExistingFileAreTold) {
  QTemporaryDir dir;
  const QString open = dir.filePath("ADDR.DBF");
  bool ask = true;
  QString error;
  EXPECT_FALSE(CheckExportTarget(ExportKind::kDbf, dir.filePath("copy.txt"), open, &ask, &error));
  EXPECT_EQ(error, "Must have a .DBF extension");
  EXPECT_FALSE(ask);
  EXPECT_FALSE(CheckExportTarget(ExportKind::kDbf, dir.filePath("addr.dbf"), open, &ask, &error));
  EXPECT_EQ(error, "Cannot copy a file to itself!");
  EXPECT_FALSE(CheckExportTarget(ExportKind::kText, open, open, &ask, &error));
  EXPECT_EQ(error, "Cannot copy a file to itself!");

  error.clear();
  EXPECT_TRUE(CheckExportTarget(ExportKind::kDbf, dir.filePath("copy.dbf"), open, &ask, &error));
  EXPECT_FALSE(ask);
  EXPECT_TRUE(CheckExportTarget(ExportKind::kText, dir.filePath("copy"), open, &ask, &error));
  QFile existing(dir.filePath("copy.dbf"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  EXPECT_TRUE(CheckExportTarget(ExportKind::kDbf, dir.filePath("copy.dbf"), open, &ask, &error));
  EXPECT_TRUE(ask);
  EXPECT_TRUE(error.isEmpty());
  EXPECT_EQ(OverwriteQuestion("C:/x.DBF"), "C:/x.DBF already exists.\r\nDo you want to overwrite it?");
}

}  // namespace
}  // namespace vellumo
