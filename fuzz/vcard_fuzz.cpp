// Fuzz target: any bytes as a .vcf file. Every card read must map to a
// record, and the reader must come to the end of the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exchange/vcard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto source = vellumo::VCardRecordSource(
      vellumo::VCardReader::FromBytes(std::string(reinterpret_cast<const char*>(data), size)));
  vellumo::IncomingRecord record;
  int records = 0;
  while (source->Next(&record)) {
    if (record.values.empty() && record.memo.isEmpty()) __builtin_trap();  // a usable card gave nothing
    ++records;
  }
  if (source->Percent() != 100 || source->skipped() < 0 || records < 0) __builtin_trap();
  return 0;
}
