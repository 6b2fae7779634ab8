// Reading the record choice of a printing command and putting it in force.
#include "record_choice.h"

#include "core/filter_expression.h"
#include "core/tag_id.h"
#include "labels/printing/label_records.h"
#include "xbase/codepage.h"

namespace cli {
namespace {

xbase::Status Invalid(const std::string& message) { return xbase::Status::InvalidArgument(message); }

// The filter as the main window puts it in force: deleted records stay
// hidden whatever the condition says.
std::string FilterOf(const RecordRequest& request) {
  if (request.choice == RecordChoice::kTagged) {
    vellumo::FilterConditions conditions;
    conditions.tagged = true;
    const QString query = vellumo::BuildQueryString(conditions, vellumo::CurrentTagId());
    return xbase::Utf8ToWindows1252(query.toStdString()) + " .and. !ISDEL";
  }
  return "(" + xbase::Utf8ToWindows1252(request.filter) + ") .and. !ISDEL";
}

xbase::Status ApplyChoice(xbase::Table& table, const RecordRequest& request) {
  vellumo::LabelRecordChoice choice = vellumo::LabelRecordChoice::kAll;
  if (request.choice == RecordChoice::kFilter || request.choice == RecordChoice::kTagged) {
    const std::string filter = FilterOf(request);
    xbase::Status s = table.CheckExpression(filter);
    if (s.ok()) s = table.SetFilter(filter);
    if (!s.ok()) return Invalid("bad filter \"" + request.filter + "\": " + s.message());
    choice = vellumo::LabelRecordChoice::kMatchingFilter;
  } else if (request.choice == RecordChoice::kRecord) {
    if (request.record > table.RecCount()) {
      return xbase::Status::NotFound("record " + std::to_string(request.record) + " does not exist: the database has " +
                                     std::to_string(table.RecCount()) + " records");
    }
    // The window's current record is never a deleted one: hidden records
    // are not printed by number either.
    XBASE_RETURN_IF_ERROR(table.Go(request.record));
    if (table.Deleted() || table.GetLogical("ISDEL")) {
      return xbase::Status::NotFound("record " + std::to_string(request.record) +
                                     " is marked deleted: no records to print");
    }
    choice = vellumo::LabelRecordChoice::kCurrentOnly;
  }
  vellumo::ChosenRecords chosen;
  return vellumo::ChooseLabelRecords(table, choice, request.record, /*start_from_current=*/false, &chosen);
}

}  // namespace

xbase::Status ReadRecordChoice(const Arguments& a, RecordRequest* request) {
  *request = RecordRequest{};
  const int choices = int(a.HasValue("filter")) + int(a.Has("tagged")) + int(a.HasValue("record"));
  if (choices > 1) return Invalid("give at most one of --filter, --tagged and --record");
  if (a.HasValue("filter")) {
    request->choice = RecordChoice::kFilter;
    request->filter = a.Value("filter");
    if (request->filter.find_first_not_of(' ') == std::string::npos) return Invalid("--filter is empty");
  } else if (a.Has("tagged")) {
    request->choice = RecordChoice::kTagged;
  } else if (a.HasValue("record")) {
    request->choice = RecordChoice::kRecord;
    if (!ParsePositive(a.Value("record"), &request->record)) {
      return Invalid("bad --record \"" + a.Value("record") + "\": a record number from 1");
    }
  }
  return xbase::Status::OK();
}

xbase::Status SelectRecords(xbase::Table& table, const RecordRequest& request, uint64_t* chosen) {
  *chosen = 0;
  table.SetDeleted(true);
  XBASE_RETURN_IF_ERROR(ApplyChoice(table, request));
  uint32_t count = 0;
  XBASE_RETURN_IF_ERROR(table.QueryRecCount(&count));
  if (count == 0) return xbase::Status::NotFound("no records to print");
  *chosen = count;
  return xbase::Status::OK();
}

}  // namespace cli
