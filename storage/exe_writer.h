#pragma once

#include <cstdint>
#include <string>

#include "model/entry_table.h"
#include "storage/storage_ui.h"

namespace storage {

// Writes the table's texts into the slots of a DOOM executable in place: by entry number
// when the executable is of the table's version, otherwise by equal descriptions. An empty
// text leaves its slot alone; a longer one is cut to the slot, a shorter one keeps the rest of
// the slot. Returns kResultDone (also for the refused no-table case and a failure it reported
// itself), kResultCannotOpen or kResultNotRecognised. Clears changed on success.
int16_t SaveToExe(const std::string& fileName, model::EntryTable& table, StorageUi& ui);

// Shows the message for a failure code of SaveToExe.
void ReportSaveToExe(int16_t result, StorageUi& ui);

}  // namespace storage
