// Stand-ins for what the design windows reach: a record navigator over one
// in-memory record that notes each move, and object dialogs that note
// which one opened and answer "Ok".
#pragma once

#include <QStringList>

#include "design/model/multi_line_label.h"
#include "design/model/text_label.h"
#include "labels/windows/design_window_controls.h"
#include "labels/windows/label_record_navigator.h"

namespace vellumo {

class FakeRecords final : public LabelRecordNavigator {
 public:
  xbase::Status First() override { return Moved("first"); }
  xbase::Status Prior() override { return Moved("prior"); }
  xbase::Status Next() override { return Moved("next"); }
  xbase::Status Last() override { return Moved("last"); }
  const design::RecordSource& Record() const override { return record; }
  std::vector<xbase::FieldDef> Fields() const override { return {}; }

  design::MapRecordSource record;
  QStringList moves;

 private:
  xbase::Status Moved(const char* move) {
    moves << move;
    return xbase::Status::OK();
  }
};

// The record's LNAME has the label "Last Name"; the field dialog binds a
// new field to it, and the multi-line editor writes three lines.
inline void RecordObjectDialogs(DesignObjectDialogs& dialogs, QStringList& opened) {
  const auto ok = [&opened](const char* dialog) {
    opened << dialog;
    return true;
  };
  dialogs.text = [ok](design::TGPLabel&, QWidget*) { return ok("text"); };
  dialogs.symbol = [ok](design::TGSymbolLabel&, QWidget*) { return ok("symbol"); };
  dialogs.field = [ok](design::TGPDLabel& field, const std::vector<xbase::FieldDef>&, QWidget*) {
    field.DataFieldName = "LNAME";
    field.DataFieldDescript = "Last Name";
    return ok("field");
  };
  dialogs.multi_line = [ok](design::TGMultiLineLabel& text, QWidget*) {
    text.Items = {"one", "two", "three"};
    return ok("multi-line");
  };
}

}  // namespace vellumo
