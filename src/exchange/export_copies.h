// The three targets of an export, each taking the copied records one at a
// time: a DBF with the address table's structure, a comma-delimited text
// file, a vCard file.
#pragma once

#include <memory>
#include <string>

#include "exchange/export_run.h"
#include "xbase/record.h"
#include "xbase/status.h"
#include "xbase/table.h"

namespace vellumo {

class ExportCopy {
 public:
  virtual ~ExportCopy() = default;
  // REQUIRES: `record` was read from the source table the copy was opened for.
  virtual xbase::Status Add(const xbase::Record& record) = 0;
  // Writes out what is pending and closes the target.
  virtual xbase::Status Finish() = 0;
};

// Creates the target (replacing a file of that name) for records of `source`.
xbase::Status OpenExportCopy(ExportKind kind, const xbase::Table& source, const std::string& target, xbase::Env* env,
                             std::unique_ptr<ExportCopy>* copy);

}  // namespace vellumo
