// The non-template parts of the shared set-up operations. A clone's design
// is copied byte for byte: the copy is the same design, whatever it holds.
#include "labels/setup/setup_rows.h"

#include "design/stream/design_file.h"

namespace vellumo::setup_rows {
namespace {

// The failure `cause`, or, when undoing its effects failed as well, that
// failure told after the cause ("<cause>; then removing ... failed: <why>").
xbase::Status WithUndoFailure(const xbase::Status& cause, const xbase::Status& undo, std::string_view what) {
  if (undo.ok()) return cause;
  return undo.WithContext(cause.message() + "; then " + std::string(what) + " failed");
}

}  // namespace

xbase::Status AppendRow(xbase::Table& table, const std::function<xbase::Status()>& write, xbase::Env* env,
                        const std::string& design_path) {
  xbase::Status s = table.AppendBlank();
  if (s.ok()) {
    s = write();
    if (s.ok()) s = table.Commit();
    if (s.ok()) return s;
    xbase::Status undo = table.Delete();
    if (undo.ok()) undo = table.Commit();
    s = WithUndoFailure(s, undo, "removing the new row");
  }
  return WithUndoFailure(s, env->RemoveFile(design_path), "removing " + design_path);
}

xbase::Status ReadDesignBytes(const std::string& sysdata_dir, const std::string& name, xbase::Env* env,
                              const char* missing_message, std::string* bytes) {
  if (!DesignFileExists(env, sysdata_dir, name)) return xbase::Status::NotFound(missing_message);
  design::Result<std::string> design = design::ReadWholeFile(env, DesignFilePath(sysdata_dir, name));
  if (!design.ok()) return design.status();
  *bytes = std::move(*design);
  return xbase::Status::OK();
}

xbase::Status WriteDesignBytes(xbase::Env* env, const std::string& path, const std::string& bytes) {
  return design::ReplaceFileSafely(env, path, bytes);
}

}  // namespace vellumo::setup_rows
