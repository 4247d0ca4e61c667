#include "editor/entry_editor.h"

#include "editor/character_sets.h"
#include "editor/entry_values.h"
#include "platform/text_colours.h"
#include "screen/aborted_answer.h"
#include "screen/dialogs.h"
#include "screen/drawing.h"

namespace editor {
namespace {

constexpr int kBoxLeft = 4, kBoxTop = 14, kBoxRight = 77, kBoxBottom = 22;
constexpr platform::TextColour kBoxForeground = platform::kYellow, kBoxBackground = platform::kBlue;

}  // namespace

EntryCapacity EditCapacity(const model::EntryTable& table, int number) {
  const std::string* allowed = table.IsCheatEntry(number) ? &CheatCharacters() : &TextCharacters();
  if (number == table.PasteBufferIndex()) return {allowed, kPasteBufferCapacity};
  const model::EntryParts parts = SplitEntry(table, number);
  const int stored = static_cast<int>(table.texts[number].size());
  return {allowed, stored - static_cast<int>(parts.cheatTail.size())};
}

void EntryEditor(EditorState& state, int number) {
  state.helpContext = HelpContext::kEntryEditor;
  const model::EntryParts parts = SplitEntry(state.table, number);
  const EntryCapacity capacity = EditCapacity(state.table, number);
  state.drawing.LowerPanel("ENTRY EDITOR");
  const std::string answer = state.dialogs.EditBox(
      kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, kBoxForeground, kBoxBackground, parts.visibleText,
      capacity.maxLength, *capacity.allowed);
  if (screen::IsAborted(answer)) return;
  StoreEntry(state.table, number, answer, parts.cheatTail);
}

}  // namespace editor
