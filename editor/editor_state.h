#pragma once

#include <cstdint>
#include <string>

#include "model/entry_table.h"
#include "platform/devices.h"
#include "screen/dialogs.h"
#include "screen/drawing.h"
#include "screen/storage_dialogs.h"

namespace editor {

// Which screen the user is on; it decides the help page that F1 shows.
namespace help_context {
inline constexpr int kEntryMenu = 0;
inline constexpr int kFileBrowser = 1;
inline constexpr int kEntryEditor = 2;
inline constexpr int kPathPrompt = 3;
inline constexpr int kSaveAsPrompt = 4;
inline constexpr int kCommandLine = 5;
}  // namespace help_context

// currentFileKind: what the table was last loaded from.
inline constexpr int16_t kExecutableFile = 0;
inline constexpr int16_t kTableFile = 1;

// Everything one run of QUILLON shares between its screens: the console whose keys the screens
// read, the drawing layer and the dialogs they show themselves with, the one entry table and
// the menu state that the file commands keep.
struct EditorState {
  EditorState(const platform::Console& console, screen::Drawing& drawing, screen::Dialogs& dialogs)
      : console(console), drawing(drawing), dialogs(dialogs), storageUi(dialogs) {}

  platform::Console console;
  screen::Drawing& drawing;
  screen::Dialogs& dialogs;
  screen::StorageDialogs storageUi;
  model::EntryTable table;

  int16_t selectedEntry = 0;
  int16_t firstVisibleEntry = 0;
  std::string loadSavePath;  // always ends in "/"
  std::string currentFile;
  int16_t currentFileKind = kExecutableFile;
  std::string tableFileName;
  int helpContext = help_context::kCommandLine;
};

}  // namespace editor
