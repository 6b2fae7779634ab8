// The DBF file chosen for an import: its fields, their pairing with the
// address fields (automatic by name, then as the user changes it), and the
// records it gives the import loop. The file is opened read-only and
// shared; one engine reads every table kind, so there is no second driver
// to fall back on.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "exchange/import_run.h"
#include "xbase/table.h"

namespace vellumo {

class DbfImportFile {
 public:
  // "Unable to open the file " + name (with the engine's reason), "There
  // are no records in " + name, name + " has no character fields to import".
  static bool Choose(const QString& path, std::unique_ptr<DbfImportFile>* file, QString* error);

  xbase::Table& source() { return *source_; }
  const xbase::Table& source() const { return *source_; }
  // Names of the source fields (= their display labels), file order.
  QStringList SourceFields() const;
  // Per source field: the destination field index it feeds, or -1.
  std::vector<int>& pairing() { return pairing_; }
  const std::vector<int>& pairing() const { return pairing_; }
  // Pairs by name or display label, once per file (later calls keep the
  // pairing as it is).
  void AutomaticPairing(const xbase::Table& destination);
  bool automatic_pairing_done() const { return automatic_done_; }
  // The source fields the menu of a destination field offers: only memos
  // for a memo, only dates for a date, every field but memos otherwise.
  QStringList Candidates(const xbase::Table& destination, int dest_field) const;
  // Makes `source_field` feed `dest_field` (-1: nothing), taking that
  // destination field from any other source field.
  void Pair(int source_field, int dest_field);
  bool AnyPairing() const;
  // The source's records, from the first, as the import loop takes them.
  // REQUIRES: this file outlives the source.
  std::unique_ptr<RecordSource> OpenSource(const xbase::Table& destination) const;

 private:
  explicit DbfImportFile(std::unique_ptr<xbase::Table> source);

  std::unique_ptr<xbase::Table> source_;
  std::vector<int> pairing_;
  bool automatic_done_ = false;
};

// The text a source field's value is imported as: character fields without
// trailing blanks, numbers without padding, dates in the short-date form
// (as a date key when they go into DATE), logicals "T" or "F"; "" when blank.
QString ImportedFieldText(const xbase::Table& source, const xbase::FieldDef& field, bool into_date_key);

}  // namespace vellumo
