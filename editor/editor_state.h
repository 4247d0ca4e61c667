#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gameview/game_font.h"
#include "model/character_map.h"
#include "model/entry_table.h"
#include "model/game_targets.h"
#include "platform/devices.h"
#include "storage/storage_ui.h"

namespace screen {
class Dialogs;
class Drawing;
}  // namespace screen

namespace editor {

// Which screen the user is on; it decides the help page that F1 shows. The numbers are the
// places of the pages in the help's own list, which checks them when it is compiled.
enum class HelpContext : int {
  kEntryMenu = 0,
  kFileBrowser = 1,
  kEntryEditor = 2,
  kPathPrompt = 3,
  kSaveAsPrompt = 4,
  kCommandLine = 5,
  kSavePatchPrompt = 6,
};

// What the table was last loaded from, and so what S writes.
enum class FileKind : int16_t {
  kExecutableFile = 0,
  kTableFile = 1,
};

// Everything one run of QUILLON shares between its screens: the console whose keys the screens
// read, the drawing layer and the dialogs they show themselves with, the one entry table and
// the menu state that the file commands keep.
struct EditorState {
  EditorState(const platform::Console& console, screen::Drawing& drawing, screen::Dialogs& dialogs);

  platform::Console console;
  screen::Drawing& drawing;
  screen::Dialogs& dialogs;
  // The storage operations' boxes shown as the dialogs. Made where the dialogs are known, so
  // that a screen of the editor includes the screen layer's headers it uses itself.
  std::unique_ptr<storage::StorageUi> storageDialogs;
  storage::StorageUi& storageUi;
  model::EntryTable table;

  int16_t selectedEntry = 0;
  int16_t firstVisibleEntry = 0;
  std::string loadSavePath;  // always ends in "/"
  std::string currentFile;
  FileKind currentFileKind = FileKind::kExecutableFile;
  std::string tableFileName;
  std::string patchFileName;  // the name F8 proposes: the one it wrote last
  // The WAD in use and its font, in which the entry editor measures a text as the game draws
  // it; none until one is found beside an executable or chosen.
  std::string wadFile;
  std::optional<gameview::GameFont> gameFont;
  // The game (the DOS executable or a port) whose drawing of a text the entry editor judges;
  // never null. T steps through them.
  const model::GameTarget* target = &model::VanillaTarget();
  HelpContext helpContext = HelpContext::kCommandLine;
  // The character map entry texts are shown and typed through; never null. A mapping file
  // chosen with M is held here.
  const model::CharacterMap* characterMap = &model::CharacterMap::Default();
  std::optional<model::CharacterMap> fileCharacterMap;
  // The text F looked for last, which it offers again.
  std::u32string findText;
};

}  // namespace editor
