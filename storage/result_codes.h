#pragma once

#include <cstdint>

namespace storage {

// The signed 16-bit result codes of the load and save operations, which the screens and
// messages follow; ResultCode gives the one of a StorageOutcome. Done includes a failure the
// operation has already reported with its own message.
inline constexpr int16_t kResultDone = 0;
inline constexpr int16_t kResultCannotOpen = 1;
inline constexpr int16_t kResultNotRecognised = -1;  // no known executable, or no entry table
inline constexpr int16_t kResultRecordPastEnd = -3;  // a table record points outside the file

}  // namespace storage
