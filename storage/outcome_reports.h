#pragma once

#include <string_view>

#include "storage/storage_outcome.h"
#include "storage/storage_ui.h"

namespace storage {

// Shows, under title, the message of an outcome the operation left to its caller: "unable to
// open file" for kCannotOpen, notRecognisedText for kNotRecognised; nothing for any other.
// True when the outcome leaves a table that counts as loaded (all but those two).
bool ReportLeftToCaller(StorageOutcome outcome, std::string_view title,
                        std::string_view notRecognisedText, StorageUi& ui);

}  // namespace storage
