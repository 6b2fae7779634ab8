// An address database in a fresh application home for the import tests,
// a record source made of records given in the test, and readers of what
// the database holds afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "core/address_database.h"
#include "core/date_keys.h"
#include "core/text_codec.h"
#include "exchange/import_run.h"
#include "test_home.h"

namespace vellumo {

// Gives its records in order; fails with `error` instead of the record at
// index `fail_at` when that is set.
class ListSource final : public RecordSource {
 public:
  explicit ListSource(std::vector<IncomingRecord> records, int fail_at = -1, QString error = {})
      : records_(std::move(records)), fail_at_(fail_at), failure_(std::move(error)) {}
  bool Next(IncomingRecord* record) override {
    if (next_ == fail_at_) {
      error_ = failure_;
      return false;
    }
    if (static_cast<size_t>(next_) >= records_.size()) return false;
    *record = records_[static_cast<size_t>(next_++)];
    return true;
  }
  QString error() const override { return error_; }
  int Percent() const override { return records_.empty() ? 100 : static_cast<int>(100 * next_ / records_.size()); }

 private:
  std::vector<IncomingRecord> records_;
  int next_ = 0;
  int fail_at_;
  QString failure_;
  QString error_;
};

inline IncomingRecord Incoming(std::vector<std::pair<QString, QString>> values, int64_t line = 0) {
  IncomingRecord record;
  record.values = std::move(values);
  record.line = line;
  return record;
}

class ImportTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    SetShortDateFormat("MM/dd/yyyy");
    path_ = DataPath("ADDR.DBF");
    ASSERT_TRUE(CreateAddressDatabase(path_, FieldLengths::Defaults()));
  }
  void TearDown() override {
    SetShortDateFormat("");
    HomeTest::TearDown();
  }

  // Opens the database as the ASCII and DBF imports do.
  std::unique_ptr<ImportDestination> OpenDestination() {
    std::unique_ptr<ImportDestination> dest;
    QString error;
    EXPECT_TRUE(ImportDestination::Open(path_, &dest, &error)) << error.toStdString();
    return dest;
  }

  // Imports `records` into the database and closes it.
  ImportTally ImportList(std::vector<IncomingRecord> records, ImportKind kind = ImportKind::kAscii) {
    std::unique_ptr<ImportDestination> dest = OpenDestination();
    if (!dest) return {};
    ListSource source(std::move(records));
    ImportTally tally = ImportRun(*dest, source, kind).Run();
    EXPECT_TRUE(dest->Close().ok());
    return tally;
  }

  // The database opened again: its stored texts, per record, of `field`.
  std::vector<QString> Column(const char* field) {
    std::vector<QString> values;
    std::unique_ptr<xbase::Table> table;
    EXPECT_TRUE(xbase::Table::Open(path_.toStdString(), {}, &table).ok());
    if (!table) return values;
    for (uint32_t r = 1; r <= table->RecCount(); ++r) {
      EXPECT_TRUE(table->Go(r).ok());
      values.push_back(FromTable(table->GetTrimString(field)));
    }
    return values;
  }
  // The database's tags are all there and agree with its records.
  void ExpectWholeIndex() {
    std::unique_ptr<xbase::Table> table;
    ASSERT_TRUE(xbase::Table::Open(path_.toStdString(), {}, &table).ok());
    EXPECT_TRUE(IsValidAddressIndex(*table));
    EXPECT_EQ(table->TagCount(), 26u);
    const xbase::Status s = table->CheckIndexes();
    EXPECT_TRUE(s.ok()) << s.ToString();
    EXPECT_FALSE(ImportWasInterrupted(path_));
  }

  // A table in the test's folder with these fields and records (field,
  // value pairs; memo fields take their text).
  using Values = std::vector<std::pair<const char*, const char*>>;
  QString MakeTable(const char* name, const std::vector<xbase::FieldDef>& fields, const std::vector<Values>& records) {
    const QString path = dir_.path() + "/" + name;
    const xbase::Status created = xbase::Table::Create(path.toStdString(), fields);
    EXPECT_TRUE(created.ok()) << created.ToString();
    std::unique_ptr<xbase::Table> table;
    EXPECT_TRUE(xbase::Table::Open(path.toStdString(), {}, &table).ok());
    if (!table) return path;
    for (const Values& record : records) {
      EXPECT_TRUE(table->AppendBlank().ok());
      for (const auto& [field, value] : record) EXPECT_TRUE(table->Replace(field, value).ok()) << field;
    }
    EXPECT_TRUE(table->Close().ok());
    return path;
  }

  QString path_;
};

}  // namespace vellumo
