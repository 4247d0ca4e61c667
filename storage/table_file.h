#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/entry_table.h"
#include "storage/storage_outcome.h"
#include "storage/storage_ui.h"

namespace storage {

// The largest last entry number a table file may declare: the table needs one more text for
// the paste buffer.
inline constexpr int16_t kMaxTableFileLastEntry = model::kTableTextCapacity - 2;

// Replaces the table by the contents of an entry table file and keeps the paste buffer.
// Ends with kLoaded, kFailedAndReported, kCannotOpen, kNotRecognised (not a table, or a
// declared count the table cannot hold; table as it was) or kRecordPastEnd (loading stopped
// at a record outside the file, without a message).
StorageOutcome LoadTableFile(const std::string& fileName, model::EntryTable& table, StorageUi& ui);

// The same load from the bytes of a table file in memory (kCannotOpen aside); a file cut
// short inside a piece the reader needs fails and is reported as a failing disk would be.
StorageOutcome LoadTableFileBytes(std::string_view bytes, model::EntryTable& table, StorageUi& ui);

// Shows the message LoadTableFile left to its caller; true when the table counts as loaded.
bool ReportLoadTableFile(StorageOutcome outcome, StorageUi& ui);

enum class ReplacePolicy {
  kAskFirst,  // ask "CONFIRM" before an existing file is replaced
  kReplaceSilently,
};

// Writes the table to an entry table file (the paste buffer is not stored) and clears
// changed. Shows its own messages. Ends with kSaved, kNothingToSave (the no-table refusal),
// kDeclined (an existing file kept on the user's no) or kFailedAndReported.
StorageOutcome SaveTableFile(const std::string& fileName, ReplacePolicy replacePolicy,
                             model::EntryTable& table, StorageUi& ui);

// The same save into bytes in memory, which get the file: kSaved, kNothingToSave or
// kFailedAndReported (a table too big for a table file).
StorageOutcome SaveTableFileBytes(model::EntryTable& table, StorageUi& ui, std::string& bytes);

}  // namespace storage
