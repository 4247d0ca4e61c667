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

// The printable characters, which are all a search text can hold.
const std::string& FindCharacters() {
  static const std::string characters = [] {
    std::string built;
    for (int code = 32; code <= 126; ++code) built.push_back(static_cast<char>(code));
    return built;
  }();
  return characters;
}

// A text of characters as the line prompt and the message box show it: each character's code
// page 437 byte, or the stand-in where that code page lacks it.
std::string ShownBytes(const std::u32string& text) {
  std::string bytes;
  for (const char32_t character : text)
    bytes.push_back(static_cast<char>(platform::DisplayUnicode(character).byte));
  return bytes;
}

// The one place the search text is asked for: the line prompt's bytes taken as the printable
// characters they are. None when aborted.
std::optional<std::u32string> AskFindText(EditorState& state, const std::u32string& offered) {
  const std::string answer = state.dialogs.PromptLine(kPromptTitle, FindCharacters(),
                                                      kLongestFindText, ShownBytes(offered));
  if (screen::IsAborted(answer)) return std::nullopt;
  return std::u32string(answer.begin(), answer.end());
}

}  // namespace

void FindCommand(EditorState& state) {
  const std::optional<std::u32string> text = AskFindText(state, state.findText);
  if (!text || text->empty()) return;
  state.findText = *text;
  const std::optional<int> found =
      FindEntry(state.table, *state.characterMap, *text, state.selectedEntry);
  if (!found) {
    state.dialogs.MessageBox(kNotFoundTitle, "No entry holds \"" + ShownBytes(*text) + "\".");
    return;
  }
  ListWindow window{state.selectedEntry, state.firstVisibleEntry};
  GoTo(window, *found, state.table.entryCount);
  state.selectedEntry = window.selectedEntry;
  state.firstVisibleEntry = window.firstVisibleEntry;
}

}  // namespace editor
