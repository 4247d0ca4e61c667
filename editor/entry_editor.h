#pragma once

#include <string>

#include "editor/editor_state.h"

namespace editor {

// The paste buffer's capacity: the whole edit box less its last cell.
inline constexpr int kPasteBufferCapacity = 9 * 74 - 1;

// What the entry editor lets the user type into entry number: the character set and the most
// characters of visible text.
struct EntryCapacity {
  const std::string* allowed;
  int maxLength;
};

// Cheat entries take the cheat characters, everything else (message entries and the paste
// buffer) the text characters. A real entry holds at most its stored length less its cheat
// tail, so that storing never lengthens it; the paste buffer holds kPasteBufferCapacity.
EntryCapacity EditCapacity(const model::EntryTable& table, int number);

// Edits the visible text of entry number in the lower window and stores it with its cheat tail
// on ENTER; ESCAPE leaves the entry as it was. The caller redraws the menu.
void EntryEditor(EditorState& state, int number);

}  // namespace editor
