#pragma once

#include <string>

#include "editor/editor_state.h"

namespace editor {

// The main screen's loop: waits for each key, acts on it and redraws the status rows and
// both windows after it, until the exit is confirmed. The background must be drawn already.
void EntryMenu(EditorState& state);

// Acts on one key of the menu; false when it was the confirmed exit. Keys the menu does not
// know do nothing.
bool MenuKey(EditorState& state, const std::string& keyText);

// "G": asks for an entry number (three digits at most) and selects it; the paste buffer when
// it is larger than the last entry.
void GotoPrompt(EditorState& state);
// "C": the selected entry's visible text becomes the paste buffer's value.
void CopyEntry(EditorState& state);
// "P": the paste buffer's text, cut to the selected entry's capacity, replaces the entry's
// visible text; the entry keeps its cheat tail and its stored length.
void PasteEntry(EditorState& state);
// ESCAPE: asks whether to leave; on yes offers to save a changed table. True to leave.
bool ExitCommand(EditorState& state);

}  // namespace editor
