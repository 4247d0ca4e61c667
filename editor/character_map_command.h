#pragma once

#include "editor/editor_state.h"

namespace editor {

// M: picks the character map entry texts are shown and typed through in the browser, the
// built-in maps listed first as "[name]", then the mapping files (*.TXT, *.MAP) of the
// load/save directory. Aborted, or a file that is not a mapping file (named in a message box
// with the fault and its line), keeps the map in use.
void ChooseCharacterMapCommand(EditorState& state);

}  // namespace editor
