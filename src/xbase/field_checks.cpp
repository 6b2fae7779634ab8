// The field checks of the public header, over the record layout's own rules.
#include <string>

#include "dbf_file.h"
#include "xbase/field.h"

namespace xbase {

bool IsMemoField(const FieldDef& field) { return DbfFile::IsMemoField(field); }

Status CheckFieldText(const FieldDef& field, std::string_view value) {
  if (IsMemoField(field)) return Status::InvalidArgument(field.name + " is a memo field");
  // A scratch record just large enough to reach the field.
  std::string scratch(static_cast<size_t>(field.offset) + field.length, ' ');
  return DbfFile::StoreText(field, value, scratch.data());
}

}  // namespace xbase
