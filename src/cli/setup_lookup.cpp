// Finding a set-up row by its description; reading a design file.
#include "setup_lookup.h"

#include "stock_lookup.h"
#include "table_access.h"
#include "xbase/codepage.h"

namespace cli {

xbase::Status OpenSetupNamed(const std::string& path, const std::string& name, const std::string& kind,
                             std::unique_ptr<xbase::Table>* table) {
  xbase::Status s = OpenTable(path, /*read_only=*/true, table);
  if (!s.ok()) return xbase::Status::NotFound("cannot open the " + kind + " set-ups " + path + ": " + s.message());
  (*table)->SetDeleted(true);
  const std::string wanted = xbase::Utf8ToWindows1252(name);
  for (s = (*table)->GoTop(); s.ok() && !(*table)->Eof(); s = (*table)->Skip(1)) {
    if (SameDescription((*table)->GetTrimString("DESCRIPT"), wanted)) return xbase::Status::OK();
  }
  if (!s.ok()) return s;
  return xbase::Status::NotFound("no " + kind + " set-up named \"" + name + "\" in " + path);
}

xbase::Status LoadDesignFile(const std::string& path, vellumo::design::TGBasePanel& page) {
  const xbase::Status s = page.LoadFromFile(path);
  if (!s.ok()) return xbase::Status::Corruption("cannot read the design " + path + ": " + s.message());
  return s;
}

}  // namespace cli
