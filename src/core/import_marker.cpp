// The interrupted-import mark and the repair of a table found with it.
#include "core/import_marker.h"

#include "core/address_database.h"

namespace vellumo {
namespace {

constexpr const char* kMarkExtension = ".IMP";

xbase::Env* EnvOrDefault(xbase::Env* env) { return env != nullptr ? env : xbase::Env::Default(); }

}  // namespace

xbase::Status MarkImportStarted(const QString& table_path, xbase::Env* env) {
  env = EnvOrDefault(env);
  const std::string path = xbase::CompanionFilePath(env, table_path.toStdString(), kMarkExtension);
  std::unique_ptr<xbase::File> file;
  XBASE_RETURN_IF_ERROR(env->CreateFile(path, xbase::LockMode::kNone, &file));
  XBASE_RETURN_IF_ERROR(file->WriteAt(0, "import under way\r\n"));
  return file->Sync();
}

xbase::Status MarkImportFinished(const QString& table_path, xbase::Env* env) {
  env = EnvOrDefault(env);
  const std::string path = xbase::FindCompanionFile(env, table_path.toStdString(), kMarkExtension);
  if (path.empty()) return xbase::Status::OK();
  return env->RemoveFile(path);
}

bool ImportWasInterrupted(const QString& table_path, xbase::Env* env) {
  return !xbase::FindCompanionFile(EnvOrDefault(env), table_path.toStdString(), kMarkExtension).empty();
}

bool RepairInterruptedImport(xbase::Table& table, const xbase::ProgressHook& progress, QString* error,
                             xbase::Env* env) {
  table.SetProgressHook(progress);
  xbase::Status s = RecreateAddressTags(table, env);
  table.SetProgressHook(nullptr);
  if (s.ok()) s = MarkImportFinished(QString::fromStdString(table.path()), env);
  if (!s.ok()) {
    if (error) *error = QString::fromStdString(s.message());
    return false;
  }
  return true;
}

}  // namespace vellumo
