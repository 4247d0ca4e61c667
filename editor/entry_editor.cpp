#include "editor/entry_editor.h"

#include "editor/entry_values.h"
#include "model/entry_characters.h"
#include "model/entry_store.h"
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
      capacity.maxLength, *capacity.allowed);
  if (screen::IsAborted(answer)) return;
  model::StoreEntry(state.table, number, answer);
}

}  // namespace editor
