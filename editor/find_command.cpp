#include "editor/find_command.h"

#include <optional>
#include <string>

#include "editor/entry_search.h"
#include "editor/menu_moves.h"
#include "platform/display_text.h"
#include "screen/aborted_answer.h"
#include "screen/dialogs.h"

namespace editor {
namespace {

constexpr const char* kPromptTitle = "FIND TEXT";
constexpr const char* kNotFoundTitle = "NOT FOUND";
constexpr int kLongestFindText = 40;

// A text of characters as the message box shows it: each character's code page 437 byte;
// none where that code page lacks one of them (the box shows bytes only).
std::optional<std::string> ShownBytes(const std::u32string& text) {
  std::string bytes;
  for (const char32_t character : text) {
    const platform::DisplayCharacter shown = platform::DisplayUnicode(character);
    if (shown.unicode != 0) return std::nullopt;
    bytes.push_back(static_cast<char>(shown.byte));
  }
  return bytes;
}

// The one place the search text is asked for, in the terminal's characters. None when aborted.
std::optional<std::u32string> AskFindText(EditorState& state, const std::u32string& offered) {
  return state.dialogs.PromptCharacters(kPromptTitle, kLongestFindText, offered);
}

}  // namespace

void FindCommand(EditorState& state) {
  const std::optional<std::u32string> text = AskFindText(state, state.findText);
  if (!text || text->empty()) return;
  state.findText = *text;
  const std::optional<int> found =
      FindEntry(state.table, *state.characterMap, *text, state.selectedEntry);
  if (!found) {
    const std::optional<std::string> shown = ShownBytes(*text);
    state.dialogs.MessageBox(kNotFoundTitle, shown ? "No entry holds \"" + *shown + "\"."
                                                   : std::string("No entry holds the text."));
    return;
  }
  ListWindow window{state.selectedEntry, state.firstVisibleEntry};
  GoTo(window, *found, state.table.entryCount);
  state.selectedEntry = window.selectedEntry;
  state.firstVisibleEntry = window.firstVisibleEntry;
}

}  // namespace editor
