#pragma once

#include "editor/editor_state.h"

namespace editor {

// The drawing steps of the entry menu.

// The shaded background over the whole screen, then the two status rows.
void DrawBackground(EditorState& state);
// Row 1: the table's version text, centred. Row 25: the current file and the last entry.
void DrawStatus(EditorState& state);
// The list window titled with the selected number, its rows, and the entry view window with
// the whole stored value of the selected entry.
void DrawEntryMenu(EditorState& state);

}  // namespace editor
