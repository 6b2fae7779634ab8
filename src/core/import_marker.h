// The mark an import leaves beside an address table while the table has
// no index: a file with the table's name and the extension .IMP. Records
// are appended while it exists; a table found with it (the import was
// killed, or the machine stopped) gets its tags rebuilt before it is used.
#pragma once

#include <QString>

#include "xbase/env.h"
#include "xbase/table.h"

namespace vellumo {

// Leaves the mark, handed to stable storage, before the index is removed.
xbase::Status MarkImportStarted(const QString& table_path, xbase::Env* env = nullptr);
// Removes the mark once the tags are whole again.
xbase::Status MarkImportFinished(const QString& table_path, xbase::Env* env = nullptr);
bool ImportWasInterrupted(const QString& table_path, xbase::Env* env = nullptr);

// Rebuilds every tag of an address table left by an interrupted import,
// then removes the mark. False with the engine's reason in *error; the
// mark then stays, so that the next opening tries again.
bool RepairInterruptedImport(xbase::Table& table, const xbase::ProgressHook& progress, QString* error,
                             xbase::Env* env = nullptr);

}  // namespace vellumo
