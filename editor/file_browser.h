#pragma once

#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "screen/dialogs.h"

namespace editor {

// The names a scan found, numbered from 0 in the order the directory gave them, as bare names
// without a directory. When nothing matched it holds the single text "no files".
using FileList = std::vector<std::string>;

// Lists the regular files that match pattern: a directory ending in "/" (or nothing, for
// the working directory) followed by a mask such as "*.exe", or several separated by ";". Gives
// back last, the index of the last name. A 513th match shows "BROWSE ERROR" over the current screen
// and ends the scan with the first 512 names.
int ScanFiles(screen::Dialogs& dialogs, const std::string& pattern, FileList& files);

// The load/save directory at start-up: the working directory with a final "/" ("/" itself
// for the root, and also when the working directory cannot be found out).
std::string StartingLoadSavePath();

// Lets the user pick a file of directory path matching mask. Gives back the chosen bare name
// (whole, even when the row showed it cut) or the one-character text 27 when aborted. F2
// changes path through SetPathCommand, and the change stays. The rows of listedFirst come
// before the files (and stand for "no files" when none match); picking one gives back its text.
std::string FileBrowser(EditorState& state, const std::string& title, std::string& path,
                        const std::string& mask, const FileList& listedFirst = {});

}  // namespace editor
