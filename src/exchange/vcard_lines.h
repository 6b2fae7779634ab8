// Physical and content lines of a vCard text. A physical line ends in
// CR LF, LF or CR; a content line is a physical line with the lines after
// it that begin with a space or a tab (folding).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vellumo {

class VCardLines {
 public:
  // REQUIRES: `text` outlives this object.
  explicit VCardLines(std::string_view text) : text_(text) {}

  // Begins the next content line: *first is its first physical line, a view
  // into the text. false at the end of the text.
  bool Start(std::string_view* first);
  // Appends the folded continuations of the line begun. Unfolding drops the
  // one blank that starts each continuation, unless `keep_blank` (2.1 folds
  // at a blank of the value and keeps it).
  void Unfold(std::string* line, bool keep_blank);
  // Passes over the continuations without copying them.
  void SkipFolded();
  // Appends the next physical line, for a quoted-printable soft line break
  // (the '=' already removed). false at the end of the text.
  bool AppendNext(std::string* line);
  // Passes over lines made only of base64 characters, and the blank line
  // that ends them (2.1 writes binary values so, unfolded).
  void SkipBase64Lines();

  // Line number, from 1, of the line last begun.
  [[nodiscard]] int64_t line_number() const { return line_number_; }
  // Bytes read so far.
  [[nodiscard]] size_t offset() const { return pos_; }

 private:
  // The physical line at pos_ without its end; *next is where the one after
  // it begins.
  std::string_view LineAt(size_t pos, size_t* next) const;
  [[nodiscard]] bool ContinuesAt(size_t pos) const;

  std::string_view text_;
  size_t pos_ = 0;
  int64_t line_number_ = 0;  // of the line last begun
  int64_t lines_read_ = 0;   // physical lines passed
};

}  // namespace vellumo
