// Opening and walking an import's source table.
#include "exchange/source_table.h"

#include "core/messages.h"

namespace vellumo {

bool OpenSourceTable(const QString& path, std::unique_ptr<xbase::Table>* table, QString* refusal) {
  table->reset();
  xbase::OpenOptions options;
  options.exclusive = false;
  options.read_only = true;
  std::unique_ptr<xbase::Table> opened;
  const xbase::Status s = xbase::Table::Open(path.toStdString(), options, &opened);
  if (!s.ok()) {
    *refusal = WithReason(QStringLiteral("Unable to open the file ") + path, s);
    return false;
  }
  if (opened->RecCount() == 0) {
    *refusal = QStringLiteral("There are no records in ") + path;
    return false;
  }
  *table = std::move(opened);
  return true;
}

bool SourceWalk::Next() {
  xbase::Status s = started_ ? table_.Skip(1) : table_.GoTop();
  started_ = true;
  if (s.ok() && table_.Eof()) return false;
  if (s.ok()) s = table_.RecordStatus();
  if (!s.ok()) {
    Fail(s);
    return false;
  }
  return true;
}

int SourceWalk::Percent() const {
  const uint32_t count = table_.RecCount();
  if (count == 0 || table_.Eof()) return 100;
  return static_cast<int>(100ull * table_.RecNo() / count);
}

}  // namespace vellumo
