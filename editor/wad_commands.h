#pragma once

#include <string>

#include "editor/editor_state.h"

namespace editor {

// The WAD whose font the entry editor measures texts in. A WAD that cannot be read is named
// in a message box with what is wrong (the lump at fault where there is one).

// After an executable is loaded: the IWAD in its folder (DOOM.WAD, DOOM2.WAD, DOOMU.WAD, the
// first of them there, in any letter case) becomes the WAD in use. A folder without one keeps
// the WAD in use; one that cannot be read leaves none in use.
void UseWadBeside(EditorState& state, const std::string& exeName);

// W: picks a WAD in the browser and uses it. Aborted, or a WAD that cannot be read, keeps the
// WAD in use.
void ChooseWadCommand(EditorState& state);

}  // namespace editor
