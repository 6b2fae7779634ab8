// Choosing and ordering the records of a label run.
#include "label_selection.h"

#include "postal/presort_file.h"
#include "postal/presort_job.h"

namespace cli {
namespace {

xbase::Status SetOrder(xbase::Table& table, const std::string& tag) {
  const int area = table.TagArea(tag);
  if (area == 0) return xbase::Status::InvalidArgument("the database has no tag named " + tag);
  return table.SetOrder(area);
}

// The presort over the chosen records; the run goes through the list in
// the table's ZIP order.
xbase::Status Presort(xbase::Table& table, const QString& presort_file, LabelSelection* selection) {
  const vellumo::PresortRun run = vellumo::RunPresort(table, presort_file, {});
  if (run.outcome != vellumo::PresortOutcome::kCompleted) {
    return xbase::Status::IOError("the presort failed: " + run.error.toStdString());
  }
  std::vector<vellumo::PresortGroup> groups;
  QString error;
  if (!vellumo::ReadPresortFile(presort_file, &groups, &error)) {
    return xbase::Status::IOError("cannot read the presort list back: " + error.toStdString());
  }
  for (vellumo::PresortGroup& group : groups) {
    selection->presort_lines.push_back(std::move(group.separator));
    for (std::string& key : group.keys) selection->presort_lines.push_back(std::move(key));
  }
  selection->unsorted_records = run.left_out;
  return xbase::Status::OK();
}

}  // namespace

xbase::Status SelectLabelRecords(xbase::Table& table, const LabelRequest& request, const QString& presort_file,
                                 LabelSelection* selection) {
  *selection = LabelSelection{};
  if (!request.order.empty()) XBASE_RETURN_IF_ERROR(SetOrder(table, request.order));
  XBASE_RETURN_IF_ERROR(SelectRecords(table, request.records, &selection->chosen));
  if (request.presort) return Presort(table, presort_file, selection);
  return xbase::Status::OK();
}

}  // namespace cli
