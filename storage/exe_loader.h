#pragma once

#include <string>

#include "model/byte_source.h"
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

// The same load from the bytes of an executable, open already (LoadFromExe reads its file
// through them): every read, the version's probes included, goes through bytes. Ends with
// kLoaded, kFailedAndReported or kNotRecognised.
StorageOutcome LoadFromExeBytes(model::ByteSource& bytes, model::EntryTable& table, StorageUi& ui);

// Shows the message LoadFromExe left to its caller; true when the table counts as loaded.
bool ReportLoadFromExe(StorageOutcome outcome, StorageUi& ui);

}  // namespace storage
