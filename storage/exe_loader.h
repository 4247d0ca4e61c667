#pragma once

#include <string>

#include "model/entry_table.h"
#include "storage/storage_outcome.h"
#include "storage/storage_ui.h"

namespace storage {

// Reads every entry of a DOOM executable into the table, cheat entries in their shown form,
// and keeps the paste buffer under its new number. Ends with kLoaded, kFailedAndReported,
// kCannotOpen or kNotRecognised; with the last two the table is as it was.
StorageOutcome LoadFromExe(const std::string& fileName, model::EntryTable& table, StorageUi& ui);

// Shows the message LoadFromExe left to its caller; true when the table counts as loaded.
bool ReportLoadFromExe(StorageOutcome outcome, StorageUi& ui);

}  // namespace storage
