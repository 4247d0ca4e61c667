#include "editor/entry_editor.h"

#include <cstddef>
#include <optional>
#include <string>

#include "editor/entry_values.h"
#include "editor/game_view_marks.h"
#include "model/entry_characters.h"
#include "model/entry_kinds.h"
#include "model/entry_store.h"
#include "model/game_version.h"
#include "model/mapped_bytes.h"
#include "platform/text_colours.h"
#include "screen/aborted_answer.h"
#include "screen/dialogs.h"
#include "screen/drawing.h"

namespace editor {
namespace {

constexpr int kBoxLeft = 4, kBoxTop = 14, kBoxRight = 77, kBoxBottom = 22;
constexpr platform::TextColour kBoxForeground = platform::kYellow, kBoxBackground = platform::kBlue;
// The marks of a text: its room, and, measured in the WAD's font, what the game would cut or
// leave out.
constexpr platform::TextColour kWarningForeground = platform::kLightRed,
                               kNoteForeground = platform::kYellow;

// The bytes of the text and the room the entry has for them (" 17/19 B "); a cheat's in keys
// (" 5/6 keys "), one byte each.
std::string RoomNote(std::size_t used, std::size_t room, model::EntryKind kind) {
  const char* unit = kind == model::EntryKind::kCheat ? " keys " : " B ";
  return " " + std::to_string(used) + "/" + std::to_string(room) + unit;
}

// A real entry's marks: the room it has, and, with a WAD in use, the marks of the target's
// drawing of it where the game draws it (not a cheat). The paste buffer has no slot and the
// game never draws it: no marks.
screen::EditMarking MarkingOf(const EditorState& state, int number) {
  const model::EntryTable& table = state.table;
  if (number == table.PasteBufferIndex()) return {};
  const std::size_t room = model::EntryRoom(table, number);
  const model::EntryKind entryKind = model::KindOfEntry(table, number);
  const model::GameVersion* version = table.version.Row();
  std::optional<model::TextKind> textKind;
  if (state.gameFont && version) textKind = model::KindOfText(*version, number);
  auto marks = [&state, number, room, entryKind, textKind](const std::string& text,
                                                           int cursorOffset) {
    screen::EditMarks made;
    if (textKind) {
      made = GameViewMarks(state.table, number, *textKind, *state.target, *state.gameFont, text,
                           cursorOffset);
    }
    made.startNote.text = RoomNote(text.size(), room, entryKind);
    return made;
  };
  return screen::EditMarking{marks, kWarningForeground, kNoteForeground};
}

}  // namespace

EntryCapacity EditCapacity(const model::EntryTable& table, int number) {
  const std::string* allowed = &model::TypedCharacters(model::KindOfEntry(table, number));
  if (number == table.PasteBufferIndex()) return {allowed, kPasteBufferCapacity};
  return {allowed, static_cast<int>(model::EntryRoom(table, number))};
}

void EntryEditor(EditorState& state, int number) {
  state.helpContext = HelpContext::kEntryEditor;
  const model::EntryParts parts = SplitEntry(state.table, number);
  const EntryCapacity capacity = EditCapacity(state.table, number);
  state.drawing.LowerPanel("ENTRY EDITOR");
  screen::EditMarking marking = MarkingOf(state, number);
  marking.printfDirectives = model::IsFormattedText(parts.visibleText);
  const std::string answer = state.dialogs.EditBox(
      kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, kBoxForeground, kBoxBackground, parts.visibleText,
      capacity.maxLength, *capacity.allowed, marking, *state.characterMap);
  if (screen::IsAborted(answer)) return;
  model::StoreEntry(state.table, number, answer);
}

}  // namespace editor
