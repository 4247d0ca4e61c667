#pragma once

#include <functional>

#include "screen/dialogs.h"
#include "screen/drawing.h"
#include "storage/storage_ui.h"
#include "tools/tblpatch/tblpatch_command_line.h"

namespace tools::tblpatch {

// TBLPATCH's main flow: loads the table file, writes it into the executable (converting
// between versions where they differ), and shows what went wrong and the help box through
// shown. Returns the exit status (kPatchDone, kPatchFailed or kPatchNameMissing).
int RunPatch(const PatchCommandLine& line, storage::StorageUi& shown);

// The whole run on a screen: the frame string set, the screen remembered, the start palette
// unless quiet, the main flow with the dialogs' boxes, and the screen put back. showScreen is
// called whenever a busy box has been drawn, so that a screen shown only on demand shows it;
// a message box shows itself by waiting for its key.
int RunPatchOnScreen(const PatchCommandLine& line, screen::Drawing& drawing,
                     screen::Dialogs& dialogs, const std::function<void()>& showScreen);

}  // namespace tools::tblpatch
