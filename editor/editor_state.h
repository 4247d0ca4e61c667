#pragma once

#include <cstdint>
#include <string>

#include "model/entry_table.h"
#include "screen/kit_storage_ui.h"
#include "screen/screen_kit.h"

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

// Everything one run of QUILLON shares between its screens: the kit it draws with, the one
// entry table and the menu state that the file commands keep.
struct EditorState {
  explicit EditorState(screen::ScreenKit& screenKit) : kit(screenKit), storageUi(screenKit) {}

  screen::ScreenKit& kit;
  screen::KitStorageUi storageUi;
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
