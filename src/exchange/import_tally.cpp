// The messages and the report of an import's outcome.
#include "exchange/import_run.h"

#include "core/address_layout.h"
#include "core/messages.h"

namespace vellumo {
namespace {

// " 3 values were shortened to fit their fields." from its two forms.
QString Sentence(int count, const char* one, const char* many) {
  if (count == 0) return QString();
  return QStringLiteral(" ") + QString::number(count) + QLatin1Char(' ') +
         QString::fromUtf8(count == 1 ? one : many);
}

QString CountMessage(const ImportTally& tally, ImportKind kind) {
  const QString n = QString::number(tally.imported);
  if (kind == ImportKind::kAscii) {
    if (tally.read_failed) return "Unknown error reading ASCII file after importing " + n + " records.";
    if (tally.write_failed) return "Unknown error writing to data file after importing " + n + " records.";
  }
  if (tally.cancelled) return "Import cancelled after importing " + n + " records.";
  return "Import complete. Imported " + n + " records.";
}

QString PlaceName(ImportKind kind) {
  switch (kind) {
    case ImportKind::kAscii:
      return QStringLiteral("Line");
    case ImportKind::kVCard:
      return QStringLiteral("Card");
    case ImportKind::kDbf:
    case ImportKind::kOlder:
      break;
  }
  return QStringLiteral("Record");
}

}  // namespace

QString ImportTally::FailureMessage() const {
  if (kind == ImportKind::kAscii || (!read_failed && !write_failed)) return QString();
  return WithReason(QStringLiteral("Unknown error while importing."), failure);
}

QString ImportTally::CompletionMessage(ImportKind kind) const {
  QString text = CountMessage(*this, kind);
  text += Sentence(lines_cut, "line was longer than 2048 characters; its end was not imported.",
                   "lines were longer than 2048 characters; their ends were not imported.");
  text += Sentence(values_shortened, "value was shortened to fit its field.",
                   "values were shortened to fit their fields.");
  text += Sentence(values_respelled, "value was stored with the closest spelling the database can hold.",
                   "values were stored with the closest spelling the database can hold.");
  text += Sentence(values_lost_characters,
                   "value had characters the database cannot hold in any spelling; they were stored as \"?\".",
                   "values had characters the database cannot hold in any spelling; they were stored as \"?\".");
  text += Sentence(values_refused, "value did not suit its field and was left out.",
                   "values did not suit their fields and were left out.");
  text += kind == ImportKind::kVCard
              ? Sentence(skipped, "card could not be read and was skipped.", "cards could not be read and were skipped.")
              : Sentence(skipped, "entry could not be read and was skipped.",
                         "entries could not be read and were skipped.");
  if (!notes.empty()) text += QStringLiteral(" The import report tells where.");
  if (kind == ImportKind::kAscii && (read_failed || write_failed)) text = WithReason(text, failure);
  if (rebuild_failed) text = WithReason(text + QStringLiteral("\r\nUnable to create index files"), rebuild_failure);
  return text;
}

QString ImportTally::ReportText() const {
  QString text = CompletionMessage(kind) + QLatin1Char('\n');
  const QString place = PlaceName(kind);
  for (const ImportNote& note : notes) {
    text += place + QLatin1Char(' ') + QString::number(note.line);
    if (!note.field.isEmpty()) {
      const QString label = DisplayLabel(note.field);
      text += QStringLiteral(", ") + (label.isEmpty() ? note.field : label);
    }
    text += QStringLiteral(": ") + note.what + QLatin1Char('\n');
  }
  if (notes_left_out > 0) text += QStringLiteral("... and ") + QString::number(notes_left_out) + " more\n";
  return text;
}

void ImportTally::AddNote(int64_t line, const QString& field, const QString& what) {
  if (notes.size() >= kMaxNotes) {
    ++notes_left_out;
    return;
  }
  notes.push_back(ImportNote{line, field, what});
}

}  // namespace vellumo
