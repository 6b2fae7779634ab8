// Helpers of the delimited-text tests: records as plain strings, and files
// written into a temporary folder.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/csv_reader.h"

namespace vellumo::testing {

using Fields = std::vector<std::string>;

inline Fields AsUtf8(const std::vector<QString>& fields) {
  Fields out;
  for (const QString& f : fields) out.push_back(f.toStdString());
  return out;
}

// The fields of every record of `text`.
inline std::vector<Fields> Split(std::string_view text, char delimiter = ',',
                                 TextEncoding encoding = TextEncoding::kUtf8) {
  std::vector<Fields> records;
  for (const CsvRecord& r : SplitCsvText(text, CsvDialect{delimiter, encoding, false})) {
    records.push_back(AsUtf8(r.fields));
  }
  return records;
}

class TextFiles {
 public:
  QString Write(const QString& name, std::string_view bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace vellumo::testing
