// Physical and content lines of a vCard text.
#include "exchange/vcard_lines.h"

namespace vellumo {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsBase64Line(std::string_view line) {
  for (char c : line) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
              c == '=' || IsBlank(c);
    if (!ok) return false;
  }
  return true;
}

}  // namespace

std::string_view VCardLines::LineAt(size_t pos, size_t* next) const {
  size_t end = pos;
  while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
  if (end == text_.size()) {
    *next = end;
  } else if (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n') {
    *next = end + 2;
  } else {
    *next = end + 1;
  }
  return text_.substr(pos, end - pos);
}

bool VCardLines::ContinuesAt(size_t pos) const { return pos < text_.size() && IsBlank(text_[pos]); }

bool VCardLines::Start(std::string_view* first) {
  if (pos_ >= text_.size()) return false;
  size_t next = 0;
  *first = LineAt(pos_, &next);
  pos_ = next;
  line_number_ = ++lines_read_;
  return true;
}

void VCardLines::Unfold(std::string* line, bool keep_blank) {
  while (ContinuesAt(pos_)) {
    size_t next = 0;
    std::string_view part = LineAt(pos_, &next);
    line->append(keep_blank ? part : part.substr(1));
    pos_ = next;
    ++lines_read_;
  }
}

void VCardLines::SkipFolded() {
  while (ContinuesAt(pos_)) {
    size_t next = 0;
    LineAt(pos_, &next);
    pos_ = next;
    ++lines_read_;
  }
}

bool VCardLines::AppendNext(std::string* line) {
  if (pos_ >= text_.size()) return false;
  size_t next = 0;
  line->append(LineAt(pos_, &next));
  pos_ = next;
  ++lines_read_;
  return true;
}

void VCardLines::SkipBase64Lines() {
  while (pos_ < text_.size()) {
    size_t next = 0;
    std::string_view line = LineAt(pos_, &next);
    if (!IsBase64Line(line)) return;
    pos_ = next;
    ++lines_read_;
    if (line.empty()) return;
  }
}

}  // namespace vellumo
