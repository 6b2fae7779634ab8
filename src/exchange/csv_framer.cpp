// Records and fields of delimited text by the quote rule.
#include "exchange/csv_framer.h"

#include <algorithm>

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
    const size_t inner_quote = raw.find('"', 1);
    if (inner_quote == raw.size() - 1) return raw.substr(1, raw.size() - 2);  // the common case
    if (inner_quote == std::string_view::npos) return raw.substr(1);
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

CsvFramer::CsvFramer(char delimiter, bool utf8) : utf8_(utf8), state_(kFieldStart) {
  for (int byte = 0; byte < 256; ++byte) classes_[byte] = ClassOf(static_cast<char>(byte), delimiter);
}

bool CsvFramer::Next(std::string_view block, size_t* pos, bool at_end) {
  if (ended_) {
    ended_ = false;
    started_ = false;
    cut_ = false;
    open_quote_ = false;
    record_.clear();
    view_ = {};
    field_ends_.clear();
  }
  const auto* bytes = reinterpret_cast<const uint8_t*>(block.data());
  size_t i = *pos;
  size_t kept_from = i;
  const size_t n = block.size();
  while (i < n) {
    // Runs of bytes that leave the state as it is.
    const size_t run_start = i;
    if (state_ == kQuoted || state_ == kProtected) {
      while (i < n && classes_[bytes[i]] <= kDelimiter) ++i;
    } else if (state_ == kUnquoted) {
      while (i < n && classes_[bytes[i]] == kOrdinary) ++i;
    }
    if (i > run_start) after_cr_ = false;
    if (i == n) break;
    const uint8_t cls = classes_[bytes[i]];
    if (!started_) {
      if (cls == kLineEnd && block[i] == '\n' && after_cr_) {
        // The LF of the CR LF that ended the last record.
        after_cr_ = false;
        kept_from = ++i;
        continue;
      }
      started_ = true;
      record_line_ = line_;
    }
    if (cls == kLineEnd) {
      const bool lf_of_cr_lf = block[i] == '\n' && after_cr_;
      after_cr_ = block[i] == '\r';
      if (!lf_of_cr_lf) ++line_;
      // Inside quotes a CR LF is one line end; outside, the CR ended the record.
    } else {
      after_cr_ = false;
    }
    const Step step = kSteps[state_][cls];
    state_ = step.state;
    if (step.event == kFieldEnd) {
      if (!cut_ && field_ends_.size() < static_cast<size_t>(kMaxFields)) {
        field_ends_.push_back(record_.size() + (i - kept_from));
      }
    } else if (step.event == kRecordEnd) {
      const std::string_view rest = block.substr(kept_from, i - kept_from);
      if (record_.empty() && rest.size() <= static_cast<size_t>(kMaxLineChars)) {
        view_ = rest;  // the whole record lies in this block
      } else {
        Keep(rest);
        EndRecord();
      }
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
    EndRecord();
    ended_ = true;
    return true;
  }
  return false;
}

void CsvFramer::EndRecord() {
  view_ = record_;
  // Delimiters beyond the cut end no field.
  while (!field_ends_.empty() && field_ends_.back() >= record_.size()) field_ends_.pop_back();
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

void SplitRecord(const CsvFramer& framer, bool utf8, CsvRecord* record) {
  record->line = framer.line();
  record->cut = framer.cut();
  record->open_quote = framer.open_quote();
  record->fields_cut = 0;
  const std::string_view text = framer.record();
  const std::vector<size_t>& ends = framer.field_ends();
  const size_t count = std::min(ends.size() + 1, static_cast<size_t>(kMaxFields));
  // Field texts are decoded into the strings of the previous record, whose
  // buffers are reused.
  record->fields.resize(count);
  std::string scratch;
  size_t start = 0;
  for (size_t k = 0; k < count; ++k) {
    const size_t end = k < ends.size() ? ends[k] : text.size();
    const std::string_view clean = CleanField(text.substr(start, end - start), &scratch);
    QString& value = record->fields[k];
    if (utf8) {
      DecodeUtf8OrWindows1252(clean, &value);
    } else {
      DecodeWindows1252(clean, &value);
    }
    if (CutToCharacters(&value, kMaxFieldChars)) ++record->fields_cut;
    start = end + 1;
  }
}

}  // namespace vellumo
