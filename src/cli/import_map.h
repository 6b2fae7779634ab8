// The --map of vellumo-cli import: "LNAME=Last Name,ZIP=3" says which
// column of the file (by its title or its 1-based number) feeds which
// address field (by its stored name or its display label).
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "xbase/status.h"

namespace cli {

struct MapEntry {
  QString field;   // as written: "LNAME" or "Last Name"
  QString column;  // as written: "Surname" or "3"
};

// Splits the map at its commas and each entry at its first '='; blanks
// around both sides do not count. InvalidArgument for an entry without
// '=', with an empty side, or naming a field twice.
xbase::Status ParseImportMap(const std::string& text, std::vector<MapEntry>* entries);

// The offered label (one of `offered`, the display labels the import pairs
// with) that `field` stands for: the label itself or the stored name of the
// field that has it, case ignored. "" when none.
QString OfferedLabel(const QString& field, const QStringList& offered);

// The 0-based column `column` names: a number from 1 to titles.size(), else
// a title compared without regard to case and surrounding blanks. -1 when
// none.
int ColumnOf(const QString& column, const QStringList& titles);

}  // namespace cli
