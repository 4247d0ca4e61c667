#include "editor/entry_menu.h"

#include <cstddef>
#include <span>
#include <string>

#include "editor/character_map_command.h"
#include "editor/entry_editor.h"
#include "editor/entry_menu_drawing.h"
#include "editor/entry_values.h"
#include "editor/file_commands.h"
#include "editor/find_command.h"
#include "editor/help_pages.h"
#include "editor/menu_moves.h"
#include "editor/patch_commands.h"
#include "editor/set_path_command.h"
#include "editor/wad_commands.h"
#include "model/entry_characters.h"
#include "model/entry_store.h"
#include "model/game_targets.h"
#include "platform/devices.h"
#include "screen/aborted_answer.h"
#include "screen/dialogs.h"
#include "screen/text_rules.h"

namespace editor {
namespace {

constexpr int kLongestEntryNumber = 3;

// Runs a list move on the menu state.
template <typename Move>
void MoveList(EditorState& state, Move move) {
  ListWindow window{state.selectedEntry, state.firstVisibleEntry};
  move(window);
  state.selectedEntry = window.selectedEntry;
  state.firstVisibleEntry = window.firstVisibleEntry;
}

// What a key of the menu did, for what must be drawn again after it.
enum class MenuAnswer {
  kLeave,      // the confirmed exit
  kListMoved,  // the selection moved, nothing else changed or was drawn
  kDone,       // anything else
};

// The extended keys of the menu; others do nothing.
MenuAnswer ExtendedMenuKey(EditorState& state, int scanCode) {
  namespace key = platform::key;
  const int16_t last = state.table.entryCount;
  switch (scanCode) {
    case key::kUp:
      MoveList(state, [](ListWindow& w) { MoveUp(w); });
      return MenuAnswer::kListMoved;
    case key::kDown:
      MoveList(state, [last](ListWindow& w) { MoveDown(w, last); });
      return MenuAnswer::kListMoved;
    case key::kHome:
      MoveList(state, [](ListWindow& w) { MoveHome(w); });
      return MenuAnswer::kListMoved;
    case key::kEnd:
      MoveList(state, [last](ListWindow& w) { MoveEnd(w, last); });
      return MenuAnswer::kListMoved;
    case key::kPgUp:
      MoveList(state, [](ListWindow& w) { PageUp(w); });
      return MenuAnswer::kListMoved;
    case key::kPgDn:
      MoveList(state, [last](ListWindow& w) { PageDown(w, last); });
      return MenuAnswer::kListMoved;
    case key::kF1:
      ShowHelp(state, screen::HelpMode::kScreenPage);
      break;
    case key::kF2:
      SetPathCommand(state, state.loadSavePath);
      break;
    case key::kF3:
      LoadExeCommand(state);
      break;
    case key::kF4:
      SaveExeCommand(state);
      break;
    case key::kF5:
      LoadTableCommand(state);
      break;
    case key::kF6:
      SaveTableAsCommand(state);
      break;
    case key::kF7:
      ImportPatchCommand(state);
      break;
    case key::kF8:
      ExportPatchCommand(state);
      break;
    default:
      break;
  }
  return MenuAnswer::kDone;
}

// "G": asks for an entry number (three digits at most) and selects it; the paste buffer when
// it is larger than the last entry.
void GotoPrompt(EditorState& state);
// "C": the selected entry's visible text becomes the paste buffer's value.
void CopyEntry(EditorState& state);
// "P": the paste buffer's text, cut to the selected entry's capacity, replaces the entry's
// visible text; the entry keeps its cheat tail and its stored length.
void PasteEntry(EditorState& state);
// "T": the next target the entry editor judges texts for, after the last the first again.
void NextTarget(EditorState& state);
// ESCAPE: asks whether to leave; on yes offers to save a changed table. True to leave.
bool ExitCommand(EditorState& state);

// Acts on one key of the menu. Keys the menu does not know do nothing.
MenuAnswer MenuKey(EditorState& state, const std::string& keyText) {
  if (platform::key::IsExtended(keyText)) {
    return ExtendedMenuKey(state, platform::key::ScanCodeOf(keyText));
  }
  if (keyText.size() != 1) return MenuAnswer::kDone;
  switch (keyText[0]) {
    case 'G':
    case 'g':
      GotoPrompt(state);
      break;
    case 'S':
    case 's':
      SaveCurrentCommand(state);
      break;
    case 'C':
    case 'c':
      CopyEntry(state);
      break;
    case 'P':
    case 'p':
      PasteEntry(state);
      break;
    case 'W':
    case 'w':
      ChooseWadCommand(state);
      break;
    case 'F':
    case 'f':
      FindCommand(state);
      break;
    case 'M':
    case 'm':
      ChooseCharacterMapCommand(state);
      break;
    case 'T':
    case 't':
      NextTarget(state);
      break;
    case platform::key::kEnter:
      EntryEditor(state, state.selectedEntry);
      break;
    case platform::key::kEscape:
      return ExitCommand(state) ? MenuAnswer::kLeave : MenuAnswer::kDone;
    default:
      break;
  }
  return MenuAnswer::kDone;
}

}  // namespace

void EntryMenu(EditorState& state) {
  for (;;) {
    state.helpContext = HelpContext::kEntryMenu;
    platform::Keyboard& keyboard = state.console.keyboard;
    keyboard.WaitForKey(platform::Keyboard::kNoDeadline);  // nothing here is time-driven
    const std::string keyText = keyboard.ReadKey();
    if (keyText.empty()) continue;
    const MenuAnswer answer = MenuKey(state, keyText);
    if (answer == MenuAnswer::kLeave) return;
    // The status rows change only with a command, which may also have drawn over them: a
    // move of the list leaves them as they are.
    if (answer != MenuAnswer::kListMoved) DrawStatus(state);
    DrawEntryMenu(state);
  }
}

namespace {

void GotoPrompt(EditorState& state) {
  const std::string answer =
      state.dialogs.PromptLine("GOTO ENTRY #", model::DigitCharacters(), kLongestEntryNumber,
                               screen::NumText(state.selectedEntry));
  if (answer.empty() || screen::IsAborted(answer)) return;
  int number = 0;
  for (char digit : answer) number = number * 10 + (digit - '0');
  const int16_t last = state.table.entryCount;
  MoveList(state, [number, last](ListWindow& w) { GoTo(w, number, last); });
}

void CopyEntry(EditorState& state) {
  state.table.PasteBuffer() = SplitEntry(state.table, state.selectedEntry).visibleText;
}

void PasteEntry(EditorState& state) {
  model::EntryTable& table = state.table;
  const int target = state.selectedEntry;
  if (target == table.PasteBufferIndex()) {
    // Pasting the paste buffer onto itself changes nothing but still counts as a change.
    table.changed = true;
    return;
  }
  // The target keeps its cheat tail; the store cuts the pasted text to the target's room.
  model::StoreEntry(table, target, table.PasteBuffer());
}

void NextTarget(EditorState& state) {
  const std::span<const model::GameTarget> targets = model::kGameTargets;
  std::size_t next = 0;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (&targets[i] == state.target) next = (i + 1) % targets.size();
  }
  state.target = &targets[next];
}

bool ExitCommand(EditorState& state) {
  if (!state.dialogs.AskYesNo("CONFIRM", "EXIT QUILLON? (Y/N)")) return false;
  UnsavedChangesGuard(state);
  return true;
}

}  // namespace

}  // namespace editor
