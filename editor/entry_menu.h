#pragma once

#include "editor/editor_state.h"

namespace editor {

// The main screen's loop: waits for each key, acts on it and redraws the status rows and
// both windows after it, until the exit is confirmed. The background must be drawn already.
void EntryMenu(EditorState& state);

}  // namespace editor
