#pragma once

#include <string>

#include "model/entry_table.h"
#include "storage/exe_opening.h"
#include "storage/storage_outcome.h"
#include "storage/storage_ui.h"

namespace storage {

// Reads every entry of a DOOM executable into the table, cheat entries in their shown form,
// and keeps the paste buffer under its new number. Ends with kLoaded, kFailedAndReported,
// kCannotOpen or kNotRecognised; with the last two the table is as it was. The file is opened
// for reading and writing unless access says it is only read (see ExeAccess).
StorageOutcome LoadFromExe(const std::string& fileName, model::EntryTable& table, StorageUi& ui,
                           ExeAccess access = ExeAccess::kReadWrite);

// Shows the message LoadFromExe left to its caller; true when the table counts as loaded.
bool ReportLoadFromExe(StorageOutcome outcome, StorageUi& ui);

}  // namespace storage
