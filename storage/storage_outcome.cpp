/*
 * Maps each outcome to its signed 16-bit code. The switch lists every outcome and has no default,
 * so a compiler can warn when a new one is left out; those that break share the code 0.
 */
#include "storage/storage_outcome.h"

#include "storage/result_codes.h"

namespace storage {

int16_t ResultCode(StorageOutcome outcome) {
  switch (outcome) {
    case StorageOutcome::kCannotOpen:
      return kResultCannotOpen;
    case StorageOutcome::kNotRecognised:
      return kResultNotRecognised;
    case StorageOutcome::kRecordPastEnd:
      return kResultRecordPastEnd;
    case StorageOutcome::kLoaded:
    case StorageOutcome::kSaved:
    case StorageOutcome::kNothingWritten:
    case StorageOutcome::kFailedAndReported:
    case StorageOutcome::kNothingToSave:
    case StorageOutcome::kDeclined:
      break;
  }
  return kResultDone;
}

}  // namespace storage
