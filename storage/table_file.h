#pragma once

#include <cstdint>
#include <string>

#include "model/entry_table.h"
#include "storage/storage_ui.h"

namespace storage {

// The largest last entry number a table file may declare: the table needs one more text for
// the paste buffer.
inline constexpr int16_t kMaxTableFileLastEntry = model::kTableTextCapacity - 2;

// Replaces the table by the contents of an entry table file and keeps the paste buffer.
// Returns kResultDone (also after a failure it reported itself), kResultCannotOpen,
// kResultNotRecognised (not a table, or a declared count the table cannot hold; table as it
// was) or kResultRecordPastEnd (loading stopped at a record outside the file).
int16_t LoadTableFile(const std::string& fileName, model::EntryTable& table, StorageUi& ui);

// Shows the message for a failure code of LoadTableFile; true when the table counts as loaded.
bool ReportLoadTableFile(int16_t result, StorageUi& ui);

enum class ReplacePolicy {
  kAskFirst,  // ask "CONFIRM" before an existing file is replaced
  kReplaceSilently,
};

// Writes the table to an entry table file (the paste buffer is not stored) and clears
// changed. Shows its own messages; refuses the no-table state.
void SaveTableFile(const std::string& fileName, ReplacePolicy replacePolicy,
                   model::EntryTable& table, StorageUi& ui);

}  // namespace storage
