/*
 * Lets the user edit a folder path in place: the caller's string is both the proposal and the
 * result, written only once an answer has been accepted.
 */
#include "editor/set_path_command.h"

#include "editor/file_name_prompt.h"
#include "platform/path_parts.h"

namespace editor {
namespace {

constexpr int kLongestPath = 98;

}  // namespace

void SetPathCommand(EditorState& state, std::string& directory) {
  state.helpContext = HelpContext::kPathPrompt;
  const std::optional<std::string> answer =
      PromptFileName(state.dialogs, "ENTER PATHNAME:", kLongestPath, directory);
  if (!answer || answer->empty()) return;
  directory = platform::AsFolder(*answer);
}

}  // namespace editor
