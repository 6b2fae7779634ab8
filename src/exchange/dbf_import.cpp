// Choosing a DBF source, pairing its fields, and reading its records.
#include "exchange/dbf_import.h"

#include "core/address_layout.h"
#include "core/date_keys.h"
#include "core/text_codec.h"
#include "exchange/source_table.h"

namespace vellumo {
namespace {

namespace ft = xbase::field_type;

bool PairsAutomatically(char type) {
  return type == ft::kCharacter || type == ft::kLogical || type == ft::kNumeric || type == ft::kFloat ||
         type == ft::kDate;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

class DbfRecordSource final : public RecordSource {
 public:
  struct Feed {
    size_t source_field;
    QString dest_name;
    bool memo;
    bool into_date_key;
  };
  DbfRecordSource(xbase::Table& source, std::vector<Feed> feeds)
      : source_(source), feeds_(std::move(feeds)), walk_(source) {}

  bool Next(IncomingRecord* record) override {
    if (!walk_.Next()) return false;
    record->line = source_.RecNo();
    for (const Feed& feed : feeds_) {
      const xbase::FieldDef& def = source_.schema().field(feed.source_field);
      if (!feed.memo) {
        record->values.emplace_back(feed.dest_name, ImportedFieldText(source_, def, feed.into_date_key));
        continue;
      }
      std::string text;
      const xbase::Status s = source_.GetMemo(def.name, &text);
      if (!s.ok()) {
        walk_.Fail(s);
        return false;
      }
      record->memo = FromTable(text);
      record->has_memo = true;
    }
    return true;
  }
  QString error() const override { return walk_.error(); }
  int Percent() const override { return walk_.Percent(); }

 private:
  xbase::Table& source_;
  std::vector<Feed> feeds_;
  SourceWalk walk_;
};

}  // namespace

QString ImportedFieldText(const xbase::Table& source, const xbase::FieldDef& field, bool into_date_key) {
  const QString text = FromTable(source.GetTrimString(field.name)).trimmed();
  switch (field.type) {
    case ft::kCharacter:
      return FromTable(source.GetTrimString(field.name));
    case ft::kDate:
      return into_date_key ? text : DisplayDateKey(text);
    case ft::kLogical:
      if (text == "T" || text == "t" || text == "Y" || text == "y") return QStringLiteral("T");
      if (text == "F" || text == "f" || text == "N" || text == "n") return QStringLiteral("F");
      return QString();
    default:
      return text;
  }
}

DbfImportFile::DbfImportFile(std::unique_ptr<xbase::Table> source)
    : source_(std::move(source)), pairing_(source_->schema().size(), -1) {}

bool DbfImportFile::Choose(const QString& path, std::unique_ptr<DbfImportFile>* file, QString* error) {
  file->reset();
  std::unique_ptr<xbase::Table> table;
  QString refusal;
  if (OpenSourceTable(path, &table, &refusal)) {
    bool any_character = false;
    for (const xbase::FieldDef& def : table->schema().fields()) any_character |= def.type == ft::kCharacter;
    if (!any_character) refusal = path + QStringLiteral(" has no character fields to import");
  }
  if (!refusal.isEmpty()) {
    if (error) *error = refusal;
    return false;
  }
  file->reset(new DbfImportFile(std::move(table)));
  return true;
}

QStringList DbfImportFile::SourceFields() const {
  QStringList names;
  for (const xbase::FieldDef& def : source_->schema().fields()) names << QString::fromStdString(def.name);
  return names;
}

void DbfImportFile::AutomaticPairing(const xbase::Table& destination) {
  if (automatic_done_) return;
  automatic_done_ = true;
  std::fill(pairing_.begin(), pairing_.end(), -1);
  const xbase::Schema& dest = destination.schema();
  auto fed = [&](int dest_field) { return std::find(pairing_.begin(), pairing_.end(), dest_field) != pairing_.end(); };
  for (size_t i = 0; i < source_->schema().size(); ++i) {
    const xbase::FieldDef& def = source_->schema().field(i);
    const QString name = QString::fromStdString(def.name);
    if (def.type == ft::kMemo) {
      const int memo = destination.FieldIndex("MEMO");
      if (memo >= 0 && !fed(memo)) pairing_[i] = memo;
      continue;
    }
    if (!PairsAutomatically(def.type)) continue;
    for (size_t d = 0; d < dest.size(); ++d) {
      const QString dest_name = QString::fromStdString(dest.field(d).name);
      const QString label = DisplayLabel(dest_name);
      if ((SameName(name, dest_name) || (!label.isEmpty() && SameName(name, label))) && !fed(static_cast<int>(d))) {
        pairing_[i] = static_cast<int>(d);
        break;
      }
    }
  }
}

QStringList DbfImportFile::Candidates(const xbase::Table& destination, int dest_field) const {
  QStringList names;
  if (dest_field < 0 || static_cast<size_t>(dest_field) >= destination.schema().size()) return names;
  const char dest_type = destination.schema().field(static_cast<size_t>(dest_field)).type;
  for (const xbase::FieldDef& def : source_->schema().fields()) {
    const bool offered = dest_type == ft::kMemo   ? def.type == ft::kMemo
                         : dest_type == ft::kDate ? def.type == ft::kDate
                                                  : def.type != ft::kMemo;
    if (offered) names << QString::fromStdString(def.name);
  }
  return names;
}

void DbfImportFile::Pair(int source_field, int dest_field) {
  if (source_field < 0 || static_cast<size_t>(source_field) >= pairing_.size()) return;
  if (dest_field >= 0) std::replace(pairing_.begin(), pairing_.end(), dest_field, -1);
  pairing_[static_cast<size_t>(source_field)] = dest_field;
}

bool DbfImportFile::AnyPairing() const {
  return std::any_of(pairing_.begin(), pairing_.end(), [](int d) { return d >= 0; });
}

std::unique_ptr<RecordSource> DbfImportFile::OpenSource(const xbase::Table& destination) const {
  std::vector<DbfRecordSource::Feed> feeds;
  const xbase::Schema& dest = destination.schema();
  for (size_t i = 0; i < pairing_.size(); ++i) {
    const int d = pairing_[i];
    if (d < 0 || static_cast<size_t>(d) >= dest.size()) continue;
    const QString dest_name = QString::fromStdString(dest.field(static_cast<size_t>(d)).name);
    const bool source_memo = source_->schema().field(i).type == ft::kMemo;
    const bool dest_memo = dest.field(static_cast<size_t>(d)).type == ft::kMemo;
    if (source_memo != dest_memo) continue;  // the menus never pair a memo with another type
    feeds.push_back({i, dest_name, source_memo, dest_name == "DATE"});
  }
  return std::make_unique<DbfRecordSource>(*source_, std::move(feeds));
}

}  // namespace vellumo
