// Records and fields of delimited text by the quote rule.
#include "exchange/csv_framer.h"

namespace vellumo {
namespace {

// Where the scan stands within a record. A quote inside an unquoted field
// protects delimiters up to the next quote (never a line end); a quoted
// field may hold anything, a doubled quote standing for one.
enum State : uint8_t { kFieldStart, kUnquoted, kProtected, kQuoted, kQuoteSeen };
enum Class : uint8_t { kOrdinary, kDelimiter, kQuote, kLineEnd };
enum Event : uint8_t { kNone, kFieldEnd, kRecordEnd };
struct Step {
  uint8_t state;
  uint8_t event;
};
constexpr Step kSteps[5][4] = {
    /* kFieldStart */ {{kUnquoted, kNone}, {kFieldStart, kFieldEnd}, {kQuoted, kNone}, {kFieldStart, kRecordEnd}},
    /* kUnquoted */ {{kUnquoted, kNone}, {kFieldStart, kFieldEnd}, {kProtected, kNone}, {kFieldStart, kRecordEnd}},
    /* kProtected */ {{kProtected, kNone}, {kProtected, kNone}, {kUnquoted, kNone}, {kFieldStart, kRecordEnd}},
    /* kQuoted */ {{kQuoted, kNone}, {kQuoted, kNone}, {kQuoteSeen, kNone}, {kQuoted, kNone}},
    /* kQuoteSeen */ {{kUnquoted, kNone}, {kFieldStart, kFieldEnd}, {kQuoted, kNone}, {kFieldStart, kRecordEnd}},
};

Class ClassOf(char c, char delimiter) {
  if (c == delimiter) return kDelimiter;
  if (c == '"') return kQuote;
  if (c == '\r' || c == '\n') return kLineEnd;
  return kOrdinary;
}

bool IsCharacterStart(char byte, bool utf8) { return !utf8 || (static_cast<uint8_t>(byte) & 0xC0) != 0x80; }

// The text of a field as written. A field in quotes, closed at its end,
// loses them and reads doubled quotes as one; one still open at the end of
// the record loses its opening quote. Any other field is taken as it
// stands, except that a text beginning and ending in a quote loses those two.
std::string_view CleanField(std::string_view raw, std::string* scratch) {
  if (raw.starts_with('"')) {
    scratch->clear();
    size_t i = 1;
    while (i < raw.size()) {
      if (raw[i] != '"') {
        scratch->push_back(raw[i++]);
      } else if (i + 1 < raw.size() && raw[i + 1] == '"') {
        scratch->push_back('"');
        i += 2;
      } else if (i + 1 == raw.size()) {
        return *scratch;
      } else {
        break;  // text after the closing quote
      }
    }
    if (i == raw.size()) return *scratch;
  }
  if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') return raw.substr(1, raw.size() - 2);
  return raw;
}

// Cuts `text` after `limit` characters (a surrogate pair is one); true when
// it was longer.
bool CutToCharacters(QString* text, int limit) {
  if (text->size() <= limit) return false;
  int characters = 0;
  for (qsizetype i = 0; i < text->size(); ++i) {
    if (text->at(i).isLowSurrogate() && i > 0 && text->at(i - 1).isHighSurrogate()) continue;
    if (characters == limit) {
      text->truncate(i);
      return true;
    }
    ++characters;
  }
  return false;
}

}  // namespace

CsvFramer::CsvFramer(char delimiter, bool utf8) : delimiter_(delimiter), utf8_(utf8), state_(kFieldStart) {}

bool CsvFramer::Next(std::string_view block, size_t* pos, bool at_end) {
  if (ended_) {
    ended_ = false;
    started_ = false;
    cut_ = false;
    open_quote_ = false;
    record_.clear();
  }
  size_t i = *pos;
  size_t kept_from = i;
  const size_t n = block.size();
  while (i < n) {
    const char c = block[i];
    const Class cls = ClassOf(c, delimiter_);
    if (cls == kLineEnd && c == '\n' && after_cr_) {
      // The LF of a CR LF: the CR already ended the line.
      after_cr_ = false;
      if (!started_) kept_from = i + 1;
      ++i;
      continue;
    }
    if (!started_) {
      started_ = true;
      record_line_ = line_;
    }
    after_cr_ = c == '\r';
    if (cls == kLineEnd) ++line_;
    const Step step = kSteps[state_][cls];
    state_ = step.state;
    if (step.event == kRecordEnd) {
      Keep(block.substr(kept_from, i - kept_from));
      *pos = i + 1;
      ended_ = true;
      return true;
    }
    ++i;
  }
  if (started_) Keep(block.substr(kept_from, n - kept_from));
  *pos = n;
  if (at_end && started_) {
    open_quote_ = state_ == kQuoted;
    state_ = kFieldStart;
    ended_ = true;
    return true;
  }
  return false;
}

size_t CsvFramer::CharCount(std::string_view bytes) const {
  if (!utf8_) return bytes.size();
  size_t count = 0;
  for (char byte : bytes) count += IsCharacterStart(byte, true) ? 1 : 0;
  return count;
}

void CsvFramer::Keep(std::string_view bytes) {
  if (cut_ || bytes.empty()) return;
  if (record_.size() + bytes.size() <= static_cast<size_t>(kMaxLineChars)) {
    record_.append(bytes);
    return;
  }
  const size_t room = kMaxLineChars - CharCount(record_);
  size_t keep = 0;
  size_t characters = 0;
  for (; keep < bytes.size(); ++keep) {
    if (IsCharacterStart(bytes[keep], utf8_)) {
      if (characters == room) break;
      ++characters;
    }
  }
  record_.append(bytes.substr(0, keep));
  cut_ = keep < bytes.size();
}

void SplitRecord(std::string_view text, char delimiter, bool utf8, CsvRecord* record) {
  record->fields.clear();
  record->fields_cut = 0;
  std::string scratch;
  const auto add_field = [&](std::string_view raw) {
    const std::string_view clean = CleanField(raw, &scratch);
    QString value = utf8 ? DecodeUtf8OrWindows1252(clean) : DecodeWindows1252(clean);
    if (CutToCharacters(&value, kMaxFieldChars)) ++record->fields_cut;
    record->fields.push_back(std::move(value));
  };
  uint8_t state = kFieldStart;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const Step step = kSteps[state][ClassOf(text[i], delimiter)];
    state = step.state;
    if (step.event == kFieldEnd) {
      add_field(text.substr(start, i - start));
      start = i + 1;
      if (record->fields.size() == static_cast<size_t>(kMaxFields)) return;
    }
  }
  add_field(text.substr(start));
}

}  // namespace vellumo
