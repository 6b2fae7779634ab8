// The delimited text file chosen for an import: its sample, the field
// descriptions of the first lines, their pairing with the address fields'
// display labels, and the records it gives the import loop.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "exchange/csv_reader.h"
#include "exchange/import_run.h"

namespace vellumo {

struct AsciiFieldInfo {
  QString name;  // "Field " + n, from 1
  int greatest_length = 0;
  QString paired_label;  // display label of the address field it feeds, "" for none
};

class AsciiImportFile {
 public:
  // Reads the first records (encoding, delimiter and header detected unless
  // given). "Unable to import from this file" when fewer than two lines
  // could be read; the reader's message for files that are not text.
  static bool Choose(const QString& path, std::optional<TextEncoding> encoding, std::optional<char> delimiter,
                     std::optional<bool> header, std::unique_ptr<AsciiImportFile>* file, QString* error);

  const QString& path() const { return path_; }
  const CsvSample& sample() const { return sample_; }
  // One per field position of the first line.
  std::vector<AsciiFieldInfo>& fields() { return fields_; }
  const std::vector<AsciiFieldInfo>& fields() const { return fields_; }
  // Pairs field position `field` (from 0) with `label`, taking the label
  // from any other field; "" clears the field's pairing.
  void Pair(int field, const QString& label);
  void ClearPairings();
  bool AnyPairing() const;
  // With a header line: pairs each column whose title names an address
  // field with that field's label, when it is one of `labels`.
  void PairFromHeader(const QStringList& labels);
  // Every record after the header, as the import loop takes them; null
  // with *error when the file cannot be opened again.
  std::unique_ptr<RecordSource> OpenSource(QString* error) const;

 private:
  AsciiImportFile(QString path, CsvSample sample);

  QString path_;
  CsvSample sample_;
  std::vector<AsciiFieldInfo> fields_;
};

}  // namespace vellumo
