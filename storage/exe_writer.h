#pragma once

#include <string>

#include "model/entry_table.h"
#include "storage/exe_bytes.h"
#include "storage/storage_outcome.h"
#include "storage/storage_ui.h"

namespace storage {

// Writes the table's texts into the slots of a DOOM executable in place: by entry number
// when the executable is of the table's version, otherwise by equal descriptions. An empty
// text leaves its slot alone; a longer one is cut to the slot, a shorter one keeps the rest of
// the slot. Ends with kSaved, kNothingWritten (no slot was given a text), kNothingToSave (the
// no-table refusal), kFailedAndReported, kCannotOpen or kNotRecognised. Clears changed when
// it ran to its end.
StorageOutcome SaveToExe(const std::string& fileName, model::EntryTable& table, StorageUi& ui);

// The same save into the bytes of an executable, open already (SaveToExe writes its file
// through them). Ends as SaveToExe does, but never with kCannotOpen.
StorageOutcome SaveToExeBytes(ExeBytes& bytes, model::EntryTable& table, StorageUi& ui);

// Shows the message SaveToExe left to its caller.
void ReportSaveToExe(StorageOutcome outcome, StorageUi& ui);

}  // namespace storage
