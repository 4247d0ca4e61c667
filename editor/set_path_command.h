#pragma once

#include <string>

#include "editor/editor_state.h"

namespace editor {

// Asks for a new directory with directory as the proposal. An answer that is neither empty
// nor aborted replaces it, with a "/" added when it does not end in one; whether the
// directory exists is not checked.
void SetPathCommand(EditorState& state, std::string& directory);

}  // namespace editor
