// The quote rule of delimited text (see csv_reader.h): where records end in
// a stream of bytes, and how a record's text splits into clean fields.
// Works on UTF-8 or Windows-1252 bytes, where delimiters, quotes and line
// ends are single bytes that never occur inside another character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/csv_reader.h"

namespace vellumo {

class CsvFramer {
 public:
  // `utf8`: characters are counted as UTF-8 (continuation bytes not
  // counted), else one per byte.
  CsvFramer(char delimiter, bool utf8);

  // Consumes bytes of `block` from *pos. True when a record ended: its text
  // (without its line end, cut after kMaxLineChars characters) is record().
  // False when the block is used up: call again with the next block, or with
  // at_end (no more bytes follow) to end a record the last block left open.
  bool Next(std::string_view block, size_t* pos, bool at_end);

  // REQUIRES: the block last passed to Next is still alive.
  std::string_view record() const { return view_; }
  bool cut() const { return cut_; }
  bool open_quote() const { return open_quote_; }
  int64_t line() const { return record_line_; }   // where the record began
  // Positions in record() of the delimiters that end its fields, at most
  // kMaxFields.
  const std::vector<size_t>& field_ends() const { return field_ends_; }

 private:
  void Keep(std::string_view bytes);
  void EndRecord();
  size_t CharCount(std::string_view bytes) const;

  uint8_t classes_[256];    // byte -> its class for this delimiter
  bool utf8_;
  uint8_t state_;
  bool started_ = false;    // a byte of the current record was consumed
  bool ended_ = false;      // record() holds a whole record, cleared by the next call
  bool after_cr_ = false;   // the last byte consumed was a CR
  int64_t line_ = 1;        // line of the next byte
  int64_t record_line_ = 1;
  std::string record_;      // the record's text when it spans blocks
  std::string_view view_;   // the record's text, in record_ or in the block
  std::vector<size_t> field_ends_;
  bool cut_ = false;
  bool open_quote_ = false;
};

// The record the framer just ended, with its fields cleaned and decoded,
// at most kMaxFields, each cut to kMaxFieldChars characters. `utf8`: the
// bytes are UTF-8 (others taken as Windows-1252), else Windows-1252.
void SplitRecord(const CsvFramer& framer, bool utf8, CsvRecord* record);

}  // namespace vellumo
