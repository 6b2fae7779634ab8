// Reading delimited text files (comma, semicolon or tab) record by record.
//
// Records follow RFC 4180: a field in double quotes may hold delimiters,
// doubled quotes (read as one) and line breaks; records end in CR LF, LF
// or CR. A blank line is a record of one empty field; a line ending in a
// delimiter has an empty last field; a line end after the last record
// adds no record.
//
// The classic per-line quote rule of this system's earlier import gives the
// same fields for every line it reads the same way: a field that does not
// begin with a quote is taken as it stands (" \"x\"" keeps its quotes), and
// a quote inside it protects delimiters up to the next quote, never a line
// end. Where the two differ, the RFC wins:
// - doubled quotes inside a quoted field are read as one quote (the classic
//   rule kept both, and after them it could join the next field);
// - a line break inside a quoted field belongs to the field (the classic
//   rule ended the record there);
// - a quoted field followed by other text before the delimiter ("\"a\"b")
//   is kept as it stands, quotes included, as the classic rule did;
// - a quoted field still open at the end of the file runs to the end: its
//   record is cut at kMaxLineChars and reported as cut and as open, and its
//   text is read without the opening quote.
//
// Text is UTF-8 (any byte that is not well-formed UTF-8 read as
// Windows-1252, see text_encoding.h), Windows-1252, or UTF-16 with its mark.
//
// Limits: a record holds at most kMaxLineChars characters (counted as
// written, quotes and delimiters included, its line end not), at most
// kMaxFields fields and kMaxFieldChars characters per field; more is cut
// and reported. A file holding NUL bytes is not a text file.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "exchange/text_encoding.h"

namespace vellumo {

inline constexpr int kMaxLineChars = 2048;   // a longer record is cut there, and reported
inline constexpr int kMaxFields = 255;       // further fields are dropped
inline constexpr int kMaxFieldChars = 255;   // a longer field text is cut, and reported

struct CsvDialect {
  char delimiter = ',';
  TextEncoding encoding = TextEncoding::kUtf8;
  bool header = false;
};

struct CsvRecord {
  std::vector<QString> fields;   // cleaned texts (quotes removed)
  int64_t line = 0;              // physical line (1-based) where the record starts
  bool cut = false;              // the record was longer than kMaxLineChars; its end was skipped
  int fields_cut = 0;            // fields longer than kMaxFieldChars (cut) in this record
  bool open_quote = false;       // a quoted field was still open at the end of the file
};

class CsvFramer;

// Streams a file: never holds more than one record and one block of the
// file, so a 200 MB line is read in bounded memory.
class CsvReader {
 public:
  ~CsvReader();
  // False with *error ("Unable to open the file " + name, name + " is not a
  // text file" for binary files and files holding NUL bytes).
  static bool Open(const QString& path, const CsvDialect& dialect, std::unique_ptr<CsvReader>* reader,
                   QString* error);
  // False at the end, or on a read error (error() then non-empty; a NUL
  // byte met later in the file is such an error).
  bool Next(CsvRecord* record);
  // Passes over one record without splitting it; false as Next.
  bool Skip();
  const QString& error() const { return error_; }
  int64_t bytes_done() const;
  int64_t bytes_total() const { return bytes_total_; }

 private:
  CsvReader();
  bool FillBlock();

  struct Source;
  std::unique_ptr<Source> source_;
  std::unique_ptr<CsvFramer> framer_;
  CsvDialect dialect_;
  QString name_;
  QString error_;
  int64_t bytes_total_ = 0;
};

// Record count of a whole file (a quick pass, for the progress "Counting
// total lines"). False with *error on a read error or a NUL byte; false
// with an empty *error when keep_going (asked after every block) said stop.
bool CountCsvRecords(const QString& path, const CsvDialect& dialect, int64_t* count, QString* error,
                     const std::function<bool()>& keep_going = nullptr);

struct CsvSample {
  CsvDialect dialect;              // detected (or forced) encoding, delimiter (',' ';' '\t'), header
  std::vector<CsvRecord> records;  // first records, at most 10, header included
  QString error;                   // "" when usable
};
inline constexpr int kSampleRecords = 10;
CsvSample SampleCsv(const QString& path, std::optional<TextEncoding> encoding = {},
                    std::optional<char> delimiter = {}, std::optional<bool> header = {});

// The delimiter of the first lines of a text (UTF-8 or Windows-1252): of
// comma, semicolon and tab the one whose count outside quotes is the same
// on the most lines (at least two fields); comma when none splits a line.
char DetectDelimiter(std::string_view first_bytes);

// Splitting one in-memory text (for tests, fuzzing and the command line):
// the same rules as the reader. A UTF-16 text is decoded first.
std::vector<CsvRecord> SplitCsvText(std::string_view bytes, const CsvDialect& dialect);

}  // namespace vellumo
