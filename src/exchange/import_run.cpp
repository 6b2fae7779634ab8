// The import loop: mark, index removal, appending in committed batches,
// rebuild of the tags.
#include "exchange/import_run.h"

#include <QElapsedTimer>

#include "core/address_database.h"
#include "core/text_codec.h"
#include "exchange/transliterate.h"

namespace vellumo {
namespace {

QString Quoted(const std::string& bytes) { return QLatin1Char('"') + FromTable(bytes) + QLatin1Char('"'); }

}  // namespace

ImportRun::ImportRun(ImportDestination& destination, RecordSource& source, ImportKind kind)
    : destination_(destination), source_(source), kind_(kind) {}

ImportTally ImportRun::Run() {
  ImportTally tally;
  tally.kind = kind_;
  xbase::Table& table = destination_.table();
  const QString path = QString::fromStdString(table.path());
  // The mark goes first: from the moment the index is gone, an opening
  // after a kill must know to rebuild it.
  xbase::Status s = MarkImportStarted(path, destination_.env());
  if (s.ok()) s = RemoveAddressIndexFile(table, destination_.env());
  if (!s.ok()) {
    tally.write_failed = true;
    tally.failure = QString::fromStdString(s.message());
    Rebuild(&tally);
    return tally;
  }
  if (!source_.Prepare(status, [this] { return !keep_going || keep_going(0); })) {
    tally.read_failed = !source_.error().isEmpty();
    tally.failure = source_.error();
    tally.cancelled = !tally.read_failed;
    Rebuild(&tally);
    return tally;
  }
  if (status) status(QStringLiteral("Importing records"));
  QElapsedTimer since_commit;
  since_commit.start();
  int uncommitted = 0;
  IncomingRecord record;
  for (;;) {
    record.values.clear();
    record.memo.clear();
    record.has_memo = false;
    record.cut = false;
    if (!source_.Next(&record)) {
      if (!source_.error().isEmpty()) {
        tally.read_failed = true;
        tally.failure = source_.error();
      }
      break;
    }
    if (!Append(record, &tally)) break;
    ++tally.imported;
    // A commit per record would cost more than the rest of the loop; a
    // kill loses at most the records of the last batch.
    if (++uncommitted >= kCommitEvery || since_commit.hasExpired(kCommitMilliseconds)) {
      if (!Commit(&tally)) break;
      uncommitted = 0;
      since_commit.restart();
    }
    if (keep_going && !keep_going(source_.Percent())) {
      tally.cancelled = true;
      break;
    }
  }
  if (!tally.write_failed) Commit(&tally);
  tally.skipped = source_.skipped();
  Rebuild(&tally);
  return tally;
}

bool ImportRun::Append(const IncomingRecord& record, ImportTally* tally) {
  xbase::Table& table = destination_.table();
  const xbase::Status s = table.AppendBlank();
  if (!s.ok()) {
    tally->write_failed = true;
    tally->failure = QString::fromStdString(s.message());
    return false;
  }
  if (record.cut) {
    ++tally->lines_cut;
    tally->AddNote(record.line, QString(), QStringLiteral("longer than 2048 characters; its end was not imported"));
  }
  for (const auto& [field, value] : record.values) {
    if (!value.isEmpty() && !StoreValue(record, field, value, tally)) return false;
  }
  if (record.has_memo && !record.memo.isEmpty() && !StoreValue(record, QStringLiteral("MEMO"), record.memo, tally)) {
    return false;
  }
  return true;
}

bool ImportRun::StoreValue(const IncomingRecord& record, const QString& field, const QString& value,
                           ImportTally* tally) {
  xbase::Table& table = destination_.table();
  const int index = table.FieldIndex(field.toStdString());
  if (index < 0) return true;  // the sources name address fields only
  const xbase::FieldDef& def = table.schema().field(static_cast<size_t>(index));
  StoredText stored = ToStoredText(value);
  if (stored.lost) {
    ++tally->values_lost_characters;
    tally->AddNote(record.line, field, QStringLiteral("characters it cannot hold stored as \"?\": ") +
                                           Quoted(stored.bytes));
  } else if (stored.respelled) {
    ++tally->values_respelled;
    tally->AddNote(record.line, field, QStringLiteral("stored as ") + Quoted(stored.bytes));
  }
  if (def.type == xbase::field_type::kCharacter && stored.bytes.size() > def.length) {
    stored.bytes.resize(def.length);
    ++tally->values_shortened;
    tally->AddNote(record.line, field,
                   QStringLiteral("shortened to fit ") + QString::number(def.length) + QStringLiteral(" characters"));
  }
  const xbase::Status s = table.Replace(def.name, stored.bytes);
  if (s.IsInvalidArgument()) {
    ++tally->values_refused;
    tally->AddNote(record.line, field, Quoted(stored.bytes) + QStringLiteral(" does not suit the field; left out"));
    return true;
  }
  if (!s.ok()) {
    tally->write_failed = true;
    tally->failure = QString::fromStdString(s.message());
    return false;
  }
  return true;
}

bool ImportRun::Commit(ImportTally* tally) {
  const xbase::Status s = destination_.table().Commit();
  if (!s.ok()) {
    tally->write_failed = true;
    tally->failure = QString::fromStdString(s.message());
    return false;
  }
  if (committed) committed(tally->imported);
  return true;
}

void ImportRun::Rebuild(ImportTally* tally) {
  xbase::Table& table = destination_.table();
  if (rebuilding) rebuilding();
  if (status) status(QStringLiteral("Rebuilding Indexes "));
  RebuildGauge rule(RebuildGauge::kImportDivisor);
  rule.StartIndexing();
  int shown = 0;
  if (gauge) gauge(shown);
  table.SetProgressHook([&](xbase::ProgressPhase, int percent) {
    const int position = rule.Report(percent);
    if (position != shown && gauge) gauge(position);
    shown = position;
  });
  xbase::Status s = RecreateAddressTags(table, destination_.env());
  table.SetProgressHook(nullptr);
  if (s.ok()) s = MarkImportFinished(QString::fromStdString(table.path()), destination_.env());
  if (!s.ok()) {
    tally->rebuild_failed = true;
    tally->rebuild_failure = QString::fromStdString(s.message());
  }
}

}  // namespace vellumo
