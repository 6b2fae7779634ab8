// Address files of the two earlier generations (1.x and 2.x): the check of
// their fixed field lists and the fixed rules that carry each record over.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "exchange/import_run.h"
#include "xbase/table.h"

namespace vellumo {

enum class OlderVersion { k1x, k2x };

// "Import Vellumo 1.x DBF", "Import Vellumo 2.x DBF".
QString OlderCaption(OlderVersion version);
// The fields a file of the version must hold, in the order checked.
const QStringList& OlderRequiredFields(OlderVersion version);

// Opens the file read-only and shared and checks it: "Unable to open the
// file " + name (with the engine's reason), "There are no records in " +
// name, name + " does not appear to be a Vellumo 1.x DBF" (or 2.x).
bool OpenOlderFile(const QString& path, OlderVersion version, std::unique_ptr<xbase::Table>* table, QString* error);

// The older file's records, from the first, carried over by the version's
// rules. REQUIRES: `older` outlives the source.
std::unique_ptr<RecordSource> OlderRecordSource(xbase::Table& older, OlderVersion version);

}  // namespace vellumo
