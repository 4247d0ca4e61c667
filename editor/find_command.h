#pragma once

#include "editor/editor_state.h"

namespace editor {

// F: asks for a text, offering the one looked for last, and selects the next entry that holds
// it (FindEntry, through the map in use) after the selected one; a message box says when none
// does. ESCAPE or an empty answer changes nothing.
void FindCommand(EditorState& state);

}  // namespace editor
