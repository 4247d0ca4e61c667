#pragma once

#include <cstdint>
#include <string>

#include "model/entry_table.h"
#include "storage/storage_ui.h"

namespace storage {

// Reads every entry of a DOOM executable into the table, cheat entries in their shown form,
// and keeps the paste buffer under its new number. Returns kResultDone (also after a failure
// it reported itself), kResultCannotOpen or kResultNotRecognised; with the last two the table
// is as it was.
int16_t LoadFromExe(const std::string& fileName, model::EntryTable& table, StorageUi& ui);

// Shows the message for a failure code of LoadFromExe; true when the table counts as loaded.
bool ReportLoadFromExe(int16_t result, StorageUi& ui);

}  // namespace storage
