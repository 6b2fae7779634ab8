// Choosing a delimited text file, pairing its fields, and reading its records.
#include "exchange/ascii_import.h"

#include "core/address_layout.h"
#include "exchange/column_titles.h"

namespace vellumo {
namespace {

class AsciiRecordSource final : public RecordSource {
 public:
  struct Feed {
    size_t position;
    QString field;  // stored name
  };
  AsciiRecordSource(QString path, CsvDialect dialect, std::unique_ptr<CsvReader> reader, std::vector<Feed> feeds)
      : path_(std::move(path)),
        dialect_(dialect),
        reader_(std::move(reader)),
        feeds_(std::move(feeds)),
        skip_header_(dialect.header) {}

  bool Prepare(const std::function<void(const QString&)>& status, const std::function<bool()>& keep_going) override {
    if (status) status(QStringLiteral("Counting total lines"));
    if (!CountCsvRecords(path_, dialect_, &total_, &count_error_, keep_going)) return false;
    if (dialect_.header && total_ > 0) --total_;
    return true;
  }

  bool Next(IncomingRecord* record) override {
    if (skip_header_) {
      skip_header_ = false;
      if (!reader_->Next(&line_)) return false;
    }
    if (!reader_->Next(&line_)) return false;
    ++read_;
    record->line = line_.line;
    record->cut = line_.cut;
    // Missing fields of a short line leave their address fields blank.
    for (const Feed& feed : feeds_) {
      if (feed.position < line_.fields.size()) record->values.emplace_back(feed.field, line_.fields[feed.position]);
    }
    return true;
  }
  QString error() const override { return count_error_.isEmpty() ? reader_->error() : count_error_; }
  // Records read over the lines counted, as long as the file holds no more
  // than were counted.
  int Percent() const override {
    return total_ <= 0 ? 100 : static_cast<int>(std::min<int64_t>(100, 100 * read_ / total_));
  }

 private:
  QString path_;
  CsvDialect dialect_;
  std::unique_ptr<CsvReader> reader_;
  std::vector<Feed> feeds_;
  bool skip_header_;
  CsvRecord line_;
  int64_t total_ = 0;
  int64_t read_ = 0;
  QString count_error_;
};

}  // namespace

AsciiImportFile::AsciiImportFile(QString path, CsvSample sample) : path_(std::move(path)), sample_(std::move(sample)) {
  const size_t count = sample_.records.front().fields.size();
  for (size_t i = 0; i < count; ++i) {
    AsciiFieldInfo info;
    info.name = QStringLiteral("Field ") + QString::number(i + 1);
    for (const CsvRecord& record : sample_.records) {
      if (i < record.fields.size()) {
        info.greatest_length = std::max(info.greatest_length, static_cast<int>(record.fields[i].size()));
      }
    }
    fields_.push_back(info);
  }
}

bool AsciiImportFile::Choose(const QString& path, std::optional<TextEncoding> encoding, std::optional<char> delimiter,
                             std::optional<bool> header, std::unique_ptr<AsciiImportFile>* file, QString* error) {
  file->reset();
  CsvSample sample = SampleCsv(path, encoding, delimiter, header);
  QString refusal = sample.error;
  if (refusal.isEmpty() && sample.records.size() < 2) refusal = QStringLiteral("Unable to import from this file");
  if (!refusal.isEmpty()) {
    if (error) *error = refusal;
    return false;
  }
  file->reset(new AsciiImportFile(path, std::move(sample)));
  return true;
}

void AsciiImportFile::Pair(int field, const QString& label) {
  if (field < 0 || static_cast<size_t>(field) >= fields_.size()) return;
  if (!label.isEmpty()) {
    for (AsciiFieldInfo& info : fields_) {
      if (info.paired_label.compare(label, Qt::CaseInsensitive) == 0) info.paired_label.clear();
    }
  }
  fields_[static_cast<size_t>(field)].paired_label = label;
}

void AsciiImportFile::ClearPairings() {
  for (AsciiFieldInfo& info : fields_) info.paired_label.clear();
}

bool AsciiImportFile::AnyPairing() const {
  return std::any_of(fields_.begin(), fields_.end(), [](const AsciiFieldInfo& f) { return !f.paired_label.isEmpty(); });
}

void AsciiImportFile::PairFromHeader(const QStringList& labels) {
  if (!sample_.dialect.header) return;
  const std::vector<QString> named = AddressFieldsForColumnTitles(sample_.records.front().fields);
  for (size_t i = 0; i < named.size() && i < fields_.size(); ++i) {
    const QString label = DisplayLabel(named[i]);
    if (!label.isEmpty() && labels.contains(label, Qt::CaseInsensitive)) Pair(static_cast<int>(i), label);
  }
}

std::unique_ptr<RecordSource> AsciiImportFile::OpenSource(QString* error) const {
  std::unique_ptr<CsvReader> reader;
  if (!CsvReader::Open(path_, sample_.dialect, &reader, error)) return nullptr;
  std::vector<AsciiRecordSource::Feed> feeds;
  for (size_t i = 0; i < fields_.size(); ++i) {
    const QString field = FieldForDisplayLabel(fields_[i].paired_label);
    if (!fields_[i].paired_label.isEmpty() && !field.isEmpty()) feeds.push_back({i, field});
  }
  return std::make_unique<AsciiRecordSource>(path_, sample_.dialect, std::move(reader), std::move(feeds));
}

}  // namespace vellumo
