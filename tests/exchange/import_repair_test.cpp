// A database left by an interrupted import: opening it through the address
// book rebuilds its tags before use, without asking, and removes the mark.
#include <QFile>

#include "addressbook/address_book.h"
#include "import_fixture.h"

namespace vellumo {
namespace {

class RepairTest : public ImportTest {
 protected:
  // Leaves the database as a kill during an import does: the mark, no
  // index, and committed records.
  void InterruptImport(int records) {
    std::unique_ptr<xbase::Table> table;
    ASSERT_TRUE(xbase::Table::Open(path_.toStdString(), {}, &table).ok());
    ASSERT_TRUE(MarkImportStarted(path_).ok());
    ASSERT_TRUE(RemoveAddressIndexFile(*table).ok());
    for (int i = 0; i < records; ++i) {
      ASSERT_TRUE(table->AppendBlank().ok());
      ASSERT_TRUE(table->Replace("LNAME", "Name" + std::to_string(i)).ok());
      ASSERT_TRUE(table->Replace("ISDEL", "F").ok());
    }
    ASSERT_TRUE(table->Close().ok());
    ASSERT_TRUE(ImportWasInterrupted(path_));
  }
};

TEST_F(RepairTest, OpeningRebuildsTheTagsWithoutAskingAndRemovesTheMark) {
  InterruptImport(3);
  AddressBook book;
  ASSERT_TRUE(book.Open(path_));
  EXPECT_TRUE(messenger_.said.isEmpty()) << messenger_.said.join("|").toStdString();
  EXPECT_EQ(book.table()->TagCount(), 26u);
  EXPECT_EQ(book.VisibleRecordCount(), 3u);
  EXPECT_EQ(book.order_tag(), "LNAME");
  EXPECT_FALSE(ImportWasInterrupted(path_));
  book.Close();
  ExpectWholeIndex();
}

TEST_F(RepairTest, AnIndexHalfWrittenWhenTheRebuildWasKilledIsMadeAgain) {
  InterruptImport(2);
  const QString index = QString::fromStdString(xbase::CompanionFileName(path_.toStdString(), ".CDX"));
  QFile cdx(index);
  ASSERT_TRUE(cdx.open(QIODevice::WriteOnly));
  cdx.write(QByteArray(1500, '\x5a'));
  cdx.close();
  AddressBook book;
  ASSERT_TRUE(book.Open(path_));
  EXPECT_EQ(book.VisibleRecordCount(), 2u);
  book.Close();
  ExpectWholeIndex();
}

TEST_F(RepairTest, ADatabaseWithoutTheMarkIsLeftAsItIs) {
  EXPECT_FALSE(ImportWasInterrupted(path_));
  ASSERT_TRUE(MarkImportStarted(path_).ok());
  EXPECT_TRUE(ImportWasInterrupted(path_));
  ASSERT_TRUE(MarkImportFinished(path_).ok());
  EXPECT_FALSE(ImportWasInterrupted(path_));
  EXPECT_TRUE(MarkImportFinished(path_).ok()) << "no mark to remove is no failure";
}

}  // namespace
}  // namespace vellumo
