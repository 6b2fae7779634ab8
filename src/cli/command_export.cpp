// vellumo-cli export: the visible records of an address database, in the
// order of a tag and through a filter, copied into a new comma-delimited,
// DBF or vCard file by the same copy as the "Copy Records Out" window.
#include <QFileInfo>
#include <optional>
#include <ostream>

#include "arguments.h"
#include "commands.h"
#include "exchange/export_run.h"
#include "table_access.h"
#include "xbase/codepage.h"

namespace cli {
namespace {

using vellumo::ExportKind;

std::optional<ExportKind> KindOfTarget(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == "csv" || suffix == "txt") return ExportKind::kText;
  if (suffix == "dbf") return ExportKind::kDbf;
  if (suffix == "vcf") return ExportKind::kVCard;
  return std::nullopt;
}

// The path a file is known by, links followed, so that the database is
// recognised under any of its names.
QString KnownPath(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// The main window's selection: records marked deleted stay hidden whatever
// the filter says. NotFound when it holds no record.
xbase::Status SelectRecords(xbase::Table& table, const Arguments& a) {
  table.SetDeleted(true);
  if (a.HasValue("order")) XBASE_RETURN_IF_ERROR(SetOrderByTag(table, a.Value("order")));
  const std::string filter =
      a.HasValue("filter") ? "(" + xbase::Utf8ToWindows1252(a.Value("filter")) + ") .and. !ISDEL" : "!ISDEL";
  xbase::Status s = table.CheckExpression(filter);
  if (s.ok()) s = table.SetFilter(filter);
  if (!s.ok()) return xbase::Status::InvalidArgument("bad filter \"" + a.Value("filter") + "\": " + s.message());
  uint32_t count = 0;
  XBASE_RETURN_IF_ERROR(table.QueryRecCount(&count));
  if (count == 0) return xbase::Status::NotFound("No active records for current filter. Nothing to copy");
  return table.GoTop();
}

}  // namespace

int ExportCommand(const Words& args, std::ostream& out, std::ostream& err) {
  Arguments a;
  xbase::Status s = ParseArguments(args, {"filter", "order"}, {"force"}, &a);
  if (!s.ok()) return Fail(err, s);
  if (a.positional.size() != 2) {
    return Fail(err, "usage: vellumo-cli export DB OUT.(csv|txt|dbf|vcf) [--filter EXPR] [--order TAG] [--force]");
  }
  const QString database = KnownPath(QString::fromStdString(a.positional[0]));
  const QString target = KnownPath(QString::fromStdString(a.positional[1]));
  const std::optional<ExportKind> kind = KindOfTarget(target);
  if (!kind) return Fail(err, "cannot tell what to write from the name " + a.positional[1] + ": give .csv, .txt, .dbf or .vcf");
  bool exists = false;
  QString error;
  if (!vellumo::CheckExportTarget(*kind, target, database, &exists, &error)) return Fail(err, error.toStdString());
  if (exists && !a.Has("force")) return Fail(err, a.positional[1] + " already exists: give --force to overwrite it");

  std::unique_ptr<xbase::Table> table;
  s = OpenTable(a.positional[0], true, &table);
  if (s.ok()) s = SelectRecords(*table, a);
  if (!s.ok()) return Fail(err, s);
  vellumo::ExportRun run(*table, *kind, target);
  const std::string copying = "Copying to " + QFileInfo(target).fileName().toStdString();
  run.keep_going = [&copying](int percent) {
    ShowPercent(copying, percent);
    return true;
  };
  const vellumo::ExportTally tally = run.Run();
  EndProgress();
  if (!tally.error.isEmpty()) return Fail(err, tally.error.toStdString());
  out << tally.copied << (tally.copied == 1 ? " record" : " records") << " copied to " << a.positional[1] << "\n";
  return kExitOk;
}

}  // namespace cli
