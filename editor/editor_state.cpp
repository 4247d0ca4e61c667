/*
 * Ties the state of one run to its console, drawing layer and dialogs.
 */
#include "editor/editor_state.h"

#include "screen/dialogs.h"
#include "storage_screen/storage_dialogs.h"

namespace editor {

// storageUi refers to the object storageDialogs owns, so storageDialogs must stay declared before
// it.
EditorState::EditorState(const platform::Console& console, screen::Drawing& drawing,
                         screen::Dialogs& dialogs)
    : console(console),
      drawing(drawing),
      dialogs(dialogs),
      storageDialogs(std::make_unique<storage_screen::StorageDialogs>(dialogs)),
      storageUi(*storageDialogs) {}

}  // namespace editor
