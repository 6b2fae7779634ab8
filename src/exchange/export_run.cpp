// The export loop: the checks on the target, then the visible records in
// batches, copied one by one with progress and cancel between them.
#include "exchange/export_run.h"

#include <QFileInfo>
#include <vector>

#include "core/messages.h"
#include "exchange/export_copies.h"

namespace vellumo {
namespace {

// Record numbers are fetched this many at a time, so that the filter and
// order are walked without moving the table's current record.
constexpr size_t kBatchSize = 4096;

QString CopyError(const xbase::Status& status) {
  return WithReason(QStringLiteral("There was an error copying"), status);
}

}  // namespace

bool CheckExportTarget(ExportKind kind, const QString& target, const QString& open_database, bool* ask_overwrite,
                       QString* error) {
  *ask_overwrite = false;
  if (kind == ExportKind::kDbf && !target.toUpper().endsWith(QStringLiteral(".DBF"))) {
    *error = QStringLiteral("Must have a .DBF extension");
    return false;
  }
  // Both as absolute paths, so that a relative name of the open file is seen too.
  if (QFileInfo(target).absoluteFilePath().compare(QFileInfo(open_database).absoluteFilePath(),
                                                   Qt::CaseInsensitive) == 0) {
    *error = QStringLiteral("Cannot copy a file to itself!");
    return false;
  }
  *ask_overwrite = QFileInfo::exists(target);
  return true;
}

QString OverwriteQuestion(const QString& target) {
  return target + QStringLiteral(" already exists.\r\nDo you want to overwrite it?");
}

ExportRun::ExportRun(xbase::Table& table, ExportKind kind, const QString& target, xbase::Env* env)
    : table_(table), kind_(kind), target_(target), env_(env != nullptr ? env : xbase::Env::Default()) {}

ExportTally ExportRun::Run() {
  ExportTally tally;
  uint32_t total = 0;
  if (const xbase::Status s = table_.QueryRecCount(&total); !s.ok()) {
    tally.error = CopyError(s);
    return tally;
  }
  std::unique_ptr<ExportCopy> copy;
  if (const xbase::Status s = OpenExportCopy(kind_, table_, target_.toStdString(), env_, &copy); !s.ok()) {
    tally.error = CopyError(s);
    return tally;
  }

  xbase::Status status;
  std::vector<uint32_t> batch;
  xbase::Record record;
  uint32_t from = 0;
  bool more = true;
  while (more && status.ok() && !tally.cancelled) {
    batch.clear();
    // From the first record, then from the one after the last copied.
    status = table_.VisibleRecords(from, true, kBatchSize, &batch);
    more = batch.size() == kBatchSize;
    for (size_t i = 0; i < batch.size() && status.ok(); ++i) {
      status = table_.Read(batch[i], &record);
      if (status.ok()) status = copy->Add(record);
      if (!status.ok()) break;
      ++tally.copied;
      const int percent = total == 0 ? 100 : static_cast<int>(int64_t{100} * tally.copied / total);
      if (keep_going && !keep_going(percent)) {
        tally.cancelled = true;
        break;
      }
    }
    if (!batch.empty()) from = batch.back();
  }
  // What was copied before an error stays in the target.
  const xbase::Status finished = copy->Finish();
  if (status.ok()) status = finished;
  if (!status.ok()) tally.error = CopyError(status);
  return tally;
}

}  // namespace vellumo
