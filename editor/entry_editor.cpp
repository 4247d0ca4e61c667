#include "editor/entry_editor.h"

#include <optional>

#include "editor/entry_values.h"
#include "editor/game_view_marks.h"
#include "model/entry_characters.h"
#include "model/entry_kinds.h"
#include "model/entry_store.h"
#include "model/game_version.h"
#include "platform/text_colours.h"
#include "screen/aborted_answer.h"
#include "screen/dialogs.h"
#include "screen/drawing.h"

namespace editor {
namespace {

constexpr int kBoxLeft = 4, kBoxTop = 14, kBoxRight = 77, kBoxBottom = 22;
constexpr platform::TextColour kBoxForeground = platform::kYellow, kBoxBackground = platform::kBlue;
// The marks of a text measured in the WAD's font: what the game would cut or leave out.
constexpr platform::TextColour kWarningForeground = platform::kLightRed,
                               kNoteForeground = platform::kYellow;

// With a WAD in use, the marks of the game's drawing of the entry; none for an entry the game
// never draws (a cheat, the paste buffer).
screen::EditMarking MarkingOf(const EditorState& state, int number) {
  if (!state.gameFont) return {};
  const model::GameVersion* version = state.table.version.Row();
  if (!version) return {};
  const std::optional<model::TextKind> kind = model::KindOfText(*version, number);
  if (!kind) return {};
  const model::EntryTable& table = state.table;
  const gameview::GameFont& font = *state.gameFont;
  return screen::EditMarking{
      [&table, number, kind = *kind, &font](const std::string& text, int cursorOffset) {
        return GameViewMarks(table, number, kind, font, text, cursorOffset);
      },
      kWarningForeground, kNoteForeground};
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
  const std::string answer = state.dialogs.EditBox(
      kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, kBoxForeground, kBoxBackground, parts.visibleText,
      capacity.maxLength, *capacity.allowed, MarkingOf(state, number), *state.characterMap);
  if (screen::IsAborted(answer)) return;
  model::StoreEntry(state.table, number, answer);
}

}  // namespace editor
