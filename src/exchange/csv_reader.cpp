// Streaming delimited files block by block through the quote rule.
#include "exchange/csv_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <map>

#include "exchange/column_titles.h"
#include "exchange/csv_framer.h"

namespace vellumo {
namespace {

constexpr qint64 kBlockSize = 1 << 20;
constexpr qint64 kSampleBytes = 64 * 1024;
constexpr int kDelimiterSampleRecords = 20;
constexpr int64_t kRecordsBetweenQuestions = 4096;

bool IsUtf16(TextEncoding encoding) {
  return encoding == TextEncoding::kUtf16Le || encoding == TextEncoding::kUtf16Be;
}

std::unique_ptr<QStringDecoder> Utf16Decoder(TextEncoding encoding) {
  if (!IsUtf16(encoding)) return nullptr;
  return std::make_unique<QStringDecoder>(encoding == TextEncoding::kUtf16Le ? QStringConverter::Utf16LE
                                                                             : QStringConverter::Utf16BE);
}

// UTF-16 bytes as the UTF-8 the quote rule reads.
std::string Utf8OfUtf16(std::string_view raw, QStringDecoder* utf16) {
  const QString text = (*utf16)(QByteArrayView(raw.data(), static_cast<qsizetype>(raw.size())));
  return text.toStdString();
}

// The bytes the quote rule reads of the start of a file.
std::string FileStartText(std::string_view raw, TextEncoding encoding) {
  raw.remove_prefix(ByteOrderMarkLength(raw, encoding));
  const auto utf16 = Utf16Decoder(encoding);
  return utf16 ? Utf8OfUtf16(raw, utf16.get()) : std::string(raw);
}

// Control characters other than tab, line ends, form feed and the old
// end-of-file mark make up more than one byte in twenty.
bool LooksBinary(std::string_view text) {
  const auto control = std::count_if(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<uint8_t>(c);
    return byte < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && byte != 0x1A;
  });
  return static_cast<size_t>(control) * 20 > text.size();
}

bool IsUtf8Text(TextEncoding encoding) { return encoding != TextEncoding::kWindows1252; }

QString NotText(const QString& name) { return name + QStringLiteral(" is not a text file"); }

}  // namespace

struct CsvReader::Source {
  QFile file;
  std::unique_ptr<QStringDecoder> utf16;
  std::string raw;         // bytes read from a UTF-16 file
  std::string block;       // text bytes of the block being read
  size_t pos = 0;          // next byte of `block`
  bool at_end = false;     // no block follows
  bool first = true;       // the next block is the file's first
  int64_t block_start = 0; // file offset of the bytes `block` came from
  int64_t block_bytes = 0; // their number
};

CsvReader::CsvReader() = default;
CsvReader::~CsvReader() = default;

bool CsvReader::Open(const QString& path, const CsvDialect& dialect, std::unique_ptr<CsvReader>* reader,
                     QString* error) {
  std::unique_ptr<CsvReader> opened(new CsvReader);
  opened->dialect_ = dialect;
  opened->name_ = QFileInfo(path).fileName();
  opened->source_ = std::make_unique<Source>();
  Source& source = *opened->source_;
  source.file.setFileName(path);
  if (!source.file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("Unable to open the file ") + opened->name_;
    return false;
  }
  opened->bytes_total_ = source.file.size();
  source.utf16 = Utf16Decoder(dialect.encoding);
  opened->framer_ = std::make_unique<CsvFramer>(dialect.delimiter, IsUtf8Text(dialect.encoding));
  if (!opened->FillBlock()) {
    *error = opened->error_;
    return false;
  }
  if (LooksBinary(source.block)) {
    *error = NotText(opened->name_);
    return false;
  }
  *reader = std::move(opened);
  return true;
}

bool CsvReader::FillBlock() {
  Source& source = *source_;
  std::string& bytes = source.utf16 ? source.raw : source.block;
  bytes.resize(kBlockSize);
  source.block_start = source.file.pos();
  const qint64 got = source.file.read(bytes.data(), kBlockSize);
  if (got < 0) {
    error_ = QStringLiteral("Unable to read the file ") + name_;
    return false;
  }
  bytes.resize(static_cast<size_t>(got));
  source.block_bytes = got;
  source.at_end = got == 0;
  source.pos = 0;
  const size_t mark = source.first ? ByteOrderMarkLength(bytes, dialect_.encoding) : 0;
  source.first = false;
  if (source.utf16) {
    source.block = Utf8OfUtf16(std::string_view(bytes).substr(mark), source.utf16.get());
  } else {
    source.pos = mark;
  }
  if (source.block.find('\0') != std::string::npos) {
    error_ = NotText(name_);
    return false;
  }
  return true;
}

bool CsvReader::Skip() {
  if (!error_.isEmpty()) return false;
  Source& source = *source_;
  while (!framer_->Next(source.block, &source.pos, source.at_end)) {
    if (source.at_end || !FillBlock()) return false;
  }
  return true;
}

bool CsvReader::Next(CsvRecord* record) {
  if (!Skip()) return false;
  SplitRecord(*framer_, IsUtf8Text(dialect_.encoding), record);
  return true;
}

int64_t CsvReader::bytes_done() const {
  const Source& source = *source_;
  if (source.block.empty()) return source.block_start + source.block_bytes;
  return source.block_start +
         static_cast<int64_t>(source.pos) * source.block_bytes / static_cast<int64_t>(source.block.size());
}

bool CountCsvRecords(const QString& path, const CsvDialect& dialect, int64_t* count, QString* error,
                     const std::function<bool()>& keep_going) {
  std::unique_ptr<CsvReader> reader;
  if (!CsvReader::Open(path, dialect, &reader, error)) return false;
  *count = 0;
  while (reader->Skip()) {
    ++*count;
    if (keep_going && *count % kRecordsBetweenQuestions == 0 && !keep_going()) {
      error->clear();
      return false;
    }
  }
  *error = reader->error();
  return error->isEmpty();
}

char DetectDelimiter(std::string_view first_bytes) {
  char best = ',';
  size_t best_lines = 0;
  size_t best_fields = 0;
  for (char delimiter : {',', ';', '\t'}) {
    CsvFramer framer(delimiter, true);
    std::map<size_t, size_t> lines_by_fields;
    size_t pos = 0;
    for (int n = 0; n < kDelimiterSampleRecords && framer.Next(first_bytes, &pos, true); ++n) {
      // The sample may end inside its last record.
      if (pos == first_bytes.size() && n > 0 && !first_bytes.ends_with('\n') && !first_bytes.ends_with('\r')) break;
      const size_t fields = framer.field_ends().size() + 1;
      if (fields > 1) ++lines_by_fields[fields];
    }
    for (const auto& [fields, lines] : lines_by_fields) {
      if (lines > best_lines || (lines == best_lines && fields > best_fields)) {
        best = delimiter;
        best_lines = lines;
        best_fields = fields;
      }
    }
  }
  return best;
}

CsvSample SampleCsv(const QString& path, std::optional<TextEncoding> encoding, std::optional<char> delimiter,
                    std::optional<bool> header) {
  CsvSample sample;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    sample.error = QStringLiteral("Unable to open the file ") + QFileInfo(path).fileName();
    return sample;
  }
  const QByteArray first = file.read(kSampleBytes);
  file.close();
  const std::string_view first_bytes(first.constData(), static_cast<size_t>(first.size()));
  sample.dialect.encoding = encoding.value_or(DetectEncoding(first_bytes, first.size() < kSampleBytes));
  if (delimiter) {
    sample.dialect.delimiter = *delimiter;
  } else {
    sample.dialect.delimiter = DetectDelimiter(FileStartText(first_bytes, sample.dialect.encoding));
  }
  std::unique_ptr<CsvReader> reader;
  if (!CsvReader::Open(path, sample.dialect, &reader, &sample.error)) return sample;
  CsvRecord record;
  while (static_cast<int>(sample.records.size()) < kSampleRecords && reader->Next(&record)) {
    sample.records.push_back(record);
  }
  sample.error = reader->error();
  sample.dialect.header = header.value_or(!sample.records.empty() && LooksLikeHeader(sample.records.front().fields));
  return sample;
}

std::vector<CsvRecord> SplitCsvText(std::string_view bytes, const CsvDialect& dialect) {
  const std::string text = FileStartText(bytes, dialect.encoding);
  CsvFramer framer(dialect.delimiter, IsUtf8Text(dialect.encoding));
  std::vector<CsvRecord> records;
  size_t pos = 0;
  while (framer.Next(text, &pos, true)) {
    SplitRecord(framer, IsUtf8Text(dialect.encoding), &records.emplace_back());
  }
  return records;
}

}  // namespace vellumo
