// An import process killed part-way leaves a database that opens with every
// record committed before the kill, each whole, and all 26 tags valid.
#include <QFile>
#include <QProcess>
#include <cstdio>

#include "addressbook/address_book.h"
#include "import_fixture.h"

namespace vellumo {
namespace {

class ImportKillTest : public ImportTest {
 protected:
  static QString LastName(long n) { return QString::asprintf("Last%07ld", n); }
  static QString FirstName(long n) { return QString::asprintf("First%ld", n); }

  QString WriteFile(long lines) {
    const QString path = dir_.path() + "/big.csv";
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray block;
    for (long n = 1; n <= lines; ++n) {
      block += (LastName(n) + ',' + FirstName(n) + "\r\n").toLatin1();
      if (block.size() > (1 << 20)) {
        file.write(block);
        block.clear();
      }
    }
    file.write(block);
    return path;
  }

  void Start(const QString& csv, long stop) {
    QStringList args{path_, csv};
    if (stop > 0) args << QString::number(stop);
    process_.start(QStringLiteral(VELLUMO_IMPORT_KILL_HELPER), args);
    ASSERT_TRUE(process_.waitForStarted());
  }
  // Reads the helper's lines until one starts with `until` or it ends;
  // keeps the last committed count. False when it ended first.
  bool ReadUntil(const QString& until, long at_least) {
    for (;;) {
      while (process_.canReadLine()) {
        const QString line = QString::fromLatin1(process_.readLine()).trimmed();
        const long n = line.section(' ', 1).toLong();
        if (line.startsWith("committed")) committed_ = n;
        if (line.startsWith("done")) done_ = true;
        if (line.startsWith(until) && n >= at_least) return true;
      }
      if (!process_.waitForReadyRead(60000)) return false;
    }
  }
  void Kill() {
    process_.kill();  // SIGKILL
    ASSERT_TRUE(process_.waitForFinished());
  }

  // Opens the database as the main window does and checks what it holds.
  void ExpectCommittedRecordsWhole(long lines) {
    EXPECT_EQ(ImportWasInterrupted(path_), !done_);
    AddressBook book;
    ASSERT_TRUE(book.Open(path_));
    EXPECT_TRUE(messenger_.said.isEmpty()) << messenger_.said.join("|").toStdString();
    xbase::Table& table = *book.table();
    const long count = table.RecCount();
    EXPECT_GE(count, committed_) << "every committed record is there";
    EXPECT_LE(count, lines);
    if (done_) {
      EXPECT_EQ(count, lines);
    }
    ASSERT_TRUE(table.SetOrder(0).ok());
    for (long r = 1; r <= count; ++r) {
      ASSERT_TRUE(table.Go(static_cast<uint32_t>(r)).ok());
      ASSERT_EQ(QString::fromStdString(table.GetTrimString("LNAME")), LastName(r)) << "record " << r;
      ASSERT_EQ(QString::fromStdString(table.GetTrimString("FNAME")), FirstName(r)) << "record " << r;
    }
    EXPECT_FALSE(ImportWasInterrupted(path_));
    book.Close();
    ExpectWholeIndex();
  }

  QProcess process_;
  long committed_ = 0;
  bool done_ = false;
};

TEST_F(ImportKillTest, KilledAfterPostingARecordKeepsEveryCommittedOne) {
  const long lines = 5000;
  const long stop = 2 * ImportRun::kCommitEvery + 500;
  Start(WriteFile(lines), stop);
  ASSERT_TRUE(ReadUntil("posted", stop)) << process_.readAllStandardError().toStdString();
  EXPECT_GE(committed_, 2 * ImportRun::kCommitEvery);
  Kill();
  ExpectCommittedRecordsWhole(lines);
}

TEST_F(ImportKillTest, KilledWhileAppendingLeavesNoBrokenRecordAndAWholeIndex) {
  const long lines = 300000;
  Start(WriteFile(lines), 0);
  ASSERT_TRUE(ReadUntil("committed", 20000) || done_) << process_.readAllStandardError().toStdString();
  Kill();
  ExpectCommittedRecordsWhole(lines);
}

}  // namespace
}  // namespace vellumo
