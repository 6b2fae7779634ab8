// The table an import reads from (a DBF file, an older generation's file):
// opened read-only and shared, walked in record order past deleted records.
#pragma once

#include <QString>
#include <memory>

#include "xbase/table.h"

namespace vellumo {

// "Unable to open the file " + path (with the engine's reason), or "There
// are no records in " + path, in *refusal.
bool OpenSourceTable(const QString& path, std::unique_ptr<xbase::Table>* table, QString* refusal);

// A walk through a source table from its first record.
class SourceWalk {
 public:
  explicit SourceWalk(xbase::Table& table) : table_(table) {}
  // Moves to the next record; false at the end or on a failure (error()
  // then non-empty).
  bool Next();
  // 0..100: the current record number over the record count.
  int Percent() const;
  const QString& error() const { return error_; }
  void Fail(const xbase::Status& status) { error_ = QString::fromStdString(status.message()); }

 private:
  xbase::Table& table_;
  bool started_ = false;
  QString error_;
};

}  // namespace vellumo
