#pragma once

#include <cstdint>

namespace storage {

// What a load or save of the storage layer did. Every outcome but kCannotOpen,
// kNotRecognised and kRecordPastEnd has shown its own message where one was due; those three
// are shown by the caller's report.
enum class StorageOutcome {
  kLoaded,             // every entry was read; changed is false
  kSaved,              // written to its end; into an executable, at least one slot given a text
  kNothingWritten,     // an executable save that ran to its end but gave no slot a text
  kFailedAndReported,  // a file failure, already shown; what was done before it stays
  kCannotOpen,         // the file cannot be opened for reading; nothing was changed
  kNotRecognised,      // no executable of a known version, or no entry table file
  kRecordPastEnd,      // a table record points outside the file; the entries before it loaded
  kNothingToSave,      // the table is in the no-table state; the refusal was shown
  kDeclined,           // the user would not have an existing table file replaced
};

// The signed 16-bit result code of an outcome, as the screens and messages follow them
// (see result_codes.h): everything that ran to its end or reported itself is 0.
int16_t ResultCode(StorageOutcome outcome);

}  // namespace storage
