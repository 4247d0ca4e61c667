#pragma once

#include <string>

#include "editor/editor_state.h"

namespace editor {

// The entry menu's file commands. They choose names, keep the menu state and leave the
// reading, writing and their messages to the storage operations. Only a successful load
// changes currentFile, currentFileKind and the selection, so S always writes to the file the
// table was last loaded from.

// F3: picks an executable in the browser, offers to save a changed table, then loads.
void LoadExeCommand(EditorState& state);
// F4: writes the table into an executable picked in the browser, converting it when that is
// of another game version.
void SaveExeCommand(EditorState& state);
// F5: picks an entry table file in the browser, offers to save a changed table, then loads.
void LoadTableCommand(EditorState& state);
// F6: asks for a table file name (proposing the one used last, ".ETF" added to a name without
// any dot) and saves there, asking before an existing file is replaced. A name without a
// directory is taken in the working directory.
void SaveTableAsCommand(EditorState& state);
// S: saves to the current file, an executable or a table file (replaced without asking).
// Does nothing, silently, while no table is loaded.
void SaveCurrentCommand(EditorState& state);
// Asks whether to save a changed table and saves it on yes. The caller goes on either way.
void UnsavedChangesGuard(EditorState& state);

}  // namespace editor
