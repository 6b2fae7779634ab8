// Reading and resolving the --map of vellumo-cli import.
#include "import_map.h"

#include "core/address_layout.h"

namespace cli {

xbase::Status ParseImportMap(const std::string& text, std::vector<MapEntry>* entries) {
  entries->clear();
  const QStringList parts = QString::fromStdString(text).split(',');
  for (const QString& part : parts) {
    const qsizetype equals = part.indexOf('=');
    const MapEntry entry{part.left(equals).trimmed(), part.mid(equals + 1).trimmed()};
    if (equals < 0 || entry.field.isEmpty() || entry.column.isEmpty()) {
      return xbase::Status::InvalidArgument("--map entry \"" + part.trimmed().toStdString() +
                                            "\" is not FIELD=COLUMN");
    }
    for (const MapEntry& earlier : *entries) {
      if (earlier.field.compare(entry.field, Qt::CaseInsensitive) == 0) {
        return xbase::Status::InvalidArgument("--map names the field " + entry.field.toStdString() + " twice");
      }
    }
    entries->push_back(entry);
  }
  return xbase::Status::OK();
}

QString OfferedLabel(const QString& field, const QStringList& offered) {
  for (const QString& label : offered) {
    if (label.compare(field, Qt::CaseInsensitive) == 0) return label;
    const QString name = vellumo::FieldForDisplayLabel(label);
    if (!name.isEmpty() && name.compare(field, Qt::CaseInsensitive) == 0) return label;
  }
  return QString();
}

int ColumnOf(const QString& column, const QStringList& titles) {
  bool is_number = false;
  const int number = column.toInt(&is_number);
  if (is_number) return number >= 1 && number <= titles.size() ? number - 1 : -1;
  for (qsizetype i = 0; i < titles.size(); ++i) {
    if (titles[i].trimmed().compare(column, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace cli
