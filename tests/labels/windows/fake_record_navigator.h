// A record navigator over one in-memory record that notes each move, for
// the design windows' record buttons.
#pragma once

#include <QStringList>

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

}  // namespace vellumo
