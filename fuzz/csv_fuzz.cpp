// libFuzzer target: splitting delimited text in every encoding and with
// every delimiter the reader offers, chosen by the first byte.
#include <cstddef>
#include <cstdint>

#include "exchange/csv_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  constexpr char kDelimiters[] = {',', ';', '\t'};
  const QList<vellumo::TextEncoding> encodings = vellumo::AllEncodings();
  const vellumo::CsvDialect dialect{kDelimiters[data[0] % 3], encodings[(data[0] / 3) % encodings.size()], false};
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (const vellumo::CsvRecord& record : vellumo::SplitCsvText(text, dialect)) {
    if (record.fields.empty() || record.fields.size() > static_cast<size_t>(vellumo::kMaxFields)) __builtin_trap();
    for (const QString& field : record.fields) {
      if (field.size() > 2 * vellumo::kMaxFieldChars) __builtin_trap();
    }
  }
  vellumo::DetectDelimiter(text);
  vellumo::DetectEncoding(text);
  return 0;
}
