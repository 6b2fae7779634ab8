// vellumo-cli import: records from a comma-delimited, DBF or vCard file
// appended to an address database through the same import loop as the
// import windows, with the same pairing, messages and report.
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <ostream>

#include "arguments.h"
#include "commands.h"
#include "core/address_layout.h"
#include "exchange/ascii_import.h"
#include "exchange/dbf_import.h"
#include "exchange/import_run.h"
#include "exchange/vcard.h"
#include "import_map.h"
#include "table_access.h"

namespace cli {
namespace {

using vellumo::ImportKind;

// The file and its record source; the file must outlive the source.
struct PreparedImport {
  std::unique_ptr<vellumo::AsciiImportFile> ascii;
  std::unique_ptr<vellumo::DbfImportFile> dbf;
  std::unique_ptr<vellumo::RecordSource> source;
  ImportKind kind = ImportKind::kAscii;
};

xbase::Status Refused(const QString& message) { return xbase::Status::InvalidArgument(message.toStdString()); }

// The kind of import file by its extension.
std::optional<ImportKind> KindOfFile(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == "csv" || suffix == "txt") return ImportKind::kAscii;
  if (suffix == "dbf") return ImportKind::kDbf;
  if (suffix == "vcf") return ImportKind::kVCard;
  return std::nullopt;
}

xbase::Status ParseDelimiter(const std::string& text, std::optional<char>* delimiter) {
  if (text == "tab" || text == "\\t" || text == "\t") {
    *delimiter = '\t';
  } else if (text.size() == 1 && text[0] != '"' && text[0] != '\r' && text[0] != '\n') {
    *delimiter = text[0];
  } else {
    return xbase::Status::InvalidArgument("--delimiter takes one character, or \"tab\"");
  }
  return xbase::Status::OK();
}

// Options that only some kinds of file take.
xbase::Status CheckOptionsSuitKind(const Arguments& a, ImportKind kind) {
  if (kind != ImportKind::kAscii) {
    for (const char* option : {"encoding", "delimiter"}) {
      if (a.HasValue(option)) {
        return xbase::Status::InvalidArgument(std::string("--") + option + " is for .csv and .txt files");
      }
    }
    if (a.Has("header") || a.Has("no-header")) {
      return xbase::Status::InvalidArgument("--header and --no-header are for .csv and .txt files");
    }
  }
  if (kind == ImportKind::kVCard && a.HasValue("map")) {
    return xbase::Status::InvalidArgument("--map is for .csv, .txt and .dbf files: a vCard's values go to their fields");
  }
  if (a.Has("header") && a.Has("no-header")) {
    return xbase::Status::InvalidArgument("--header and --no-header exclude each other");
  }
  return xbase::Status::OK();
}

// The pairing of a comma-delimited file: the map's, else by the header's
// column titles.
xbase::Status PairAscii(vellumo::AsciiImportFile& file, const std::vector<MapEntry>& map, bool has_map,
                        const QStringList& offered, const QString& name) {
  const bool header = file.sample().dialect.header;
  if (!has_map) {
    if (!header) return Refused(name + " has no header line of column titles: give --map or --header");
    file.PairFromHeader(offered);
    if (!file.AnyPairing()) return Refused("no column title of " + name + " names an address field: give --map");
    return xbase::Status::OK();
  }
  QStringList titles;
  if (header && !file.sample().records.empty()) {
    for (const QString& title : file.sample().records.front().fields) titles << title;
  }
  // Columns without a title (and every column of a file without a header)
  // go by their names, "Field 3".
  for (size_t i = static_cast<size_t>(titles.size()); i < file.fields().size(); ++i) titles << file.fields()[i].name;
  file.ClearPairings();
  for (const MapEntry& entry : map) {
    const QString label = OfferedLabel(entry.field, offered);
    if (label.isEmpty()) return Refused("the database has no field " + entry.field + " to import into");
    const int column = ColumnOf(entry.column, titles);
    if (column < 0) return Refused(name + " has no column " + entry.column);
    file.Pair(column, label);
  }
  return xbase::Status::OK();
}

xbase::Status PrepareAscii(const Arguments& a, const std::vector<MapEntry>& map, const QString& path,
                           vellumo::ImportDestination& destination, PreparedImport* prepared) {
  std::optional<vellumo::TextEncoding> encoding;
  if (a.HasValue("encoding")) {
    encoding = vellumo::EncodingFromName(QString::fromStdString(a.Value("encoding")));
    if (!encoding) {
      QStringList names;
      for (vellumo::TextEncoding e : vellumo::AllEncodings()) names << vellumo::EncodingName(e);
      return Refused("unknown encoding \"" + QString::fromStdString(a.Value("encoding")) + "\" (" +
                     names.join(", ") + ")");
    }
  }
  std::optional<char> delimiter;
  if (a.HasValue("delimiter")) XBASE_RETURN_IF_ERROR(ParseDelimiter(a.Value("delimiter"), &delimiter));
  std::optional<bool> header;
  if (a.Has("header")) header = true;
  if (a.Has("no-header")) header = false;
  QString error;
  if (!vellumo::AsciiImportFile::Choose(path, encoding, delimiter, header, &prepared->ascii, &error)) {
    return Refused(error);
  }
  XBASE_RETURN_IF_ERROR(PairAscii(*prepared->ascii, map, a.HasValue("map"), destination.AsciiPairingLabels(),
                                  QFileInfo(path).fileName()));
  prepared->source = prepared->ascii->OpenSource(&error);
  if (prepared->source == nullptr) return Refused(error);
  prepared->kind = ImportKind::kAscii;
  return xbase::Status::OK();
}

// The field index of an offered label in the destination table.
int DestinationField(const xbase::Table& table, const QString& label) {
  const QString name = vellumo::FieldForDisplayLabel(label);
  const int index = table.FieldIndex((name.isEmpty() ? label : name).toStdString());
  return index;
}

// The memo and the date key have no row of the pairing grid, but a DBF
// file's fields reach them (the memo automatically, the date by name), so a
// map may name them by their stored names.
int HiddenDestinationField(const xbase::Table& table, const QString& field) {
  for (const char* name : {"MEMO", "DATE"}) {
    if (field.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return table.FieldIndex(name);
  }
  return -1;
}

// The pairing of a DBF file: automatic by name, or the map's alone.
xbase::Status PairDbf(vellumo::DbfImportFile& file, const std::vector<MapEntry>& map, bool has_map,
                      vellumo::ImportDestination& destination, const QString& name) {
  const xbase::Table& table = destination.table();
  if (!has_map) {
    file.AutomaticPairing(table);
    if (!file.AnyPairing()) return Refused("no field of " + name + " pairs with an address field: give --map");
    return xbase::Status::OK();
  }
  std::fill(file.pairing().begin(), file.pairing().end(), -1);
  const QStringList sources = file.SourceFields();
  for (const MapEntry& entry : map) {
    const QString label = OfferedLabel(entry.field, destination.DbfPairingLabels());
    const int dest_field =
        label.isEmpty() ? HiddenDestinationField(table, entry.field) : DestinationField(table, label);
    if (dest_field < 0) return Refused("the database has no field " + entry.field + " to import into");
    const int source_field = ColumnOf(entry.column, sources);
    if (source_field < 0) return Refused(name + " has no field " + entry.column);
    if (!file.Candidates(table, dest_field).contains(sources[source_field])) {
      const QString field = label.isEmpty() ? entry.field.trimmed() : label;
      return Refused(field + " cannot take the " + name + " field " + sources[source_field] +
                     ": a memo goes only into the memo, a date only into a date");
    }
    file.Pair(source_field, dest_field);
  }
  return xbase::Status::OK();
}

xbase::Status PrepareDbf(const std::vector<MapEntry>& map, bool has_map, const QString& path,
                         vellumo::ImportDestination& destination, PreparedImport* prepared) {
  QString error;
  if (!vellumo::DbfImportFile::Choose(path, &prepared->dbf, &error)) return Refused(error);
  XBASE_RETURN_IF_ERROR(PairDbf(*prepared->dbf, map, has_map, destination, QFileInfo(path).fileName()));
  prepared->source = prepared->dbf->OpenSource(destination.table());
  prepared->kind = ImportKind::kDbf;
  return xbase::Status::OK();
}

xbase::Status PrepareVCard(const QString& path, PreparedImport* prepared) {
  std::unique_ptr<vellumo::VCardReader> reader;
  QString error;
  if (!vellumo::VCardReader::Open(path, &reader, &error)) return Refused(error);
  prepared->source = vellumo::VCardRecordSource(std::move(reader));
  prepared->kind = ImportKind::kVCard;
  return xbase::Status::OK();
}

bool SameFile(const QString& a, const QString& b) {
  const QString ca = QFileInfo(a).canonicalFilePath();
  return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Runs the loop with its progress on a terminal.
vellumo::ImportTally RunImport(vellumo::ImportDestination& destination, PreparedImport& prepared) {
  vellumo::ImportRun run(destination, *prepared.source, prepared.kind);
  std::string phase = "Importing records";
  run.status = [&phase](const QString& text) { phase = text.trimmed().toStdString(); };
  run.keep_going = [&phase](int percent) {
    ShowPercent(phase, percent);
    return true;
  };
  run.gauge = [&phase](int percent) { ShowPercent(phase, percent); };
  vellumo::ImportTally tally = run.Run();
  EndProgress();
  return tally;
}

}  // namespace

int ImportCommand(const Words& args, std::ostream& out, std::ostream& err) {
  Arguments a;
  xbase::Status s = ParseArguments(args, {"map", "encoding", "delimiter"}, {"header", "no-header"}, &a);
  if (!s.ok()) return Fail(err, s);
  if (a.positional.size() != 2) {
    return Fail(err, "usage: vellumo-cli import DB FILE [--map \"FIELD=COLUMN,...\"] [--header | --no-header] "
                     "[--encoding E] [--delimiter C]");
  }
  const QString database = QString::fromStdString(a.positional[0]);
  const QString path = QString::fromStdString(a.positional[1]);
  const std::optional<ImportKind> kind = KindOfFile(path);
  if (!kind) return Fail(err, "cannot tell what " + a.positional[1] + " holds: give a .csv, .txt, .dbf or .vcf file");
  s = CheckOptionsSuitKind(a, *kind);
  if (!s.ok()) return Fail(err, s);
  std::vector<MapEntry> map;
  if (a.HasValue("map")) s = ParseImportMap(a.Value("map"), &map);
  if (!s.ok()) return Fail(err, s);
  if (SameFile(database, path)) return Fail(err, "Cannot import a file to itself");

  std::unique_ptr<vellumo::ImportDestination> destination;
  QString error;
  if (!vellumo::ImportDestination::Open(database, &destination, &error, nullptr)) {
    return Fail(err, error.toStdString());
  }
  PreparedImport prepared;
  if (*kind == ImportKind::kAscii) s = PrepareAscii(a, map, path, *destination, &prepared);
  if (*kind == ImportKind::kDbf) s = PrepareDbf(map, a.HasValue("map"), path, *destination, &prepared);
  if (*kind == ImportKind::kVCard) s = PrepareVCard(path, &prepared);
  if (!s.ok()) return Fail(err, s);

  const vellumo::ImportTally tally = RunImport(*destination, prepared);
  const xbase::Status closed = destination->Close();
  const QString failure = tally.FailureMessage();
  if (!failure.isEmpty()) err << failure.toStdString() << "\n";
  out << tally.CompletionMessage(prepared.kind).toStdString() << "\n";
  if (!tally.notes.empty()) err << tally.ReportText().toStdString();
  if (!closed.ok()) return Fail(err, closed);
  const bool failed = tally.read_failed || tally.write_failed || tally.rebuild_failed;
  return failed ? kExitError : kExitOk;
}

}  // namespace cli
