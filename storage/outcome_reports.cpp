/*
 * Shows the message for the two outcomes that operations return unreported. Other outcomes give
 * true, kFailedAndReported included, so true means that no message was due here, not that the
 * operation succeeded.
 */
#include "storage/outcome_reports.h"

#include <string>

#include "storage/storage_texts.h"

namespace storage {

bool ReportLeftToCaller(StorageOutcome outcome, std::string_view title,
                        std::string_view notRecognisedText, StorageUi& ui) {
  if (outcome == StorageOutcome::kNotRecognised) {
    ui.MessageBox(std::string(title), std::string(notRecognisedText));
    return false;
  }
  if (outcome == StorageOutcome::kCannotOpen) {
    ui.MessageBox(std::string(title), std::string(kCannotOpenText));
    return false;
  }
  return true;
}

}  // namespace storage
