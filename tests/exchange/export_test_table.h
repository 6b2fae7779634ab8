// An address database in a temporary folder, filled with records for the
// export tests, and the files they write read back.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>
#include <utility>

#include "addressbook/address_record.h"
#include "core/address_database.h"
#include "core/field_lengths.h"
#include "core/text_codec.h"
#include "xbase/table.h"

namespace vellumo {

using FieldValues = std::initializer_list<std::pair<const char*, QString>>;

class ExportTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    database_ = Path("ADDR.DBF");
    ASSERT_TRUE(CreateAddressDatabase(database_, FieldLengths::Defaults()));
    ASSERT_TRUE(OpenTableFile(database_, &table_));
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  // Appends a committed record with these fields and memo.
  void Add(FieldValues fields, const QString& memo = {}, const QString& tag = {}) {
    AddressRecord record;
    for (const auto& [field, value] : fields) record.Set(QLatin1String(field), value);
    record.memo = memo;
    record.tag = tag;
    ASSERT_TRUE(table_->AppendBlank().ok());
    ASSERT_TRUE(WriteAddressRecord(*table_, record).ok());
    ASSERT_TRUE(table_->Commit().ok());
  }

  void UseOrder(const char* tag) { ASSERT_TRUE(table_->SetOrder(table_->TagArea(tag)).ok()); }

  static QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir dir_;
  QString database_;
  std::unique_ptr<xbase::Table> table_;
};

}  // namespace vellumo
