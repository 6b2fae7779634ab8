// Which records of an address database a printing command prints: the
// options --filter, --tagged and --record, read from the command line and
// put in force on the table as the print windows' "What to Print" does.
// Shared by the labels and envelopes commands.
#pragma once

#include <cstdint>
#include <string>

#include "arguments.h"
#include "xbase/status.h"
#include "xbase/table.h"

namespace cli {

enum class RecordChoice { kAll, kFilter, kTagged, kRecord };

struct RecordRequest {
  RecordChoice choice = RecordChoice::kAll;
  std::string filter;   // --filter, UTF-8 as typed
  uint32_t record = 0;  // --record
};

// From the options --filter and --record (with values) and --tagged.
// InvalidArgument for more than one choice, an empty --filter or a
// --record that is no record number.
xbase::Status ReadRecordChoice(const Arguments& a, RecordRequest* request);

// Puts the choice in force (deleted records hidden, --tagged by the current
// tag id of the settings file) and leaves the table on the first record to
// print, in the order in force; `chosen` is how many there are.
// InvalidArgument for a bad filter, NotFound for a missing or deleted
// record and "no records to print" when the choice holds none.
xbase::Status SelectRecords(xbase::Table& table, const RecordRequest& request, uint64_t* chosen);

}  // namespace cli
