#include "editor/set_path_command.h"

#include "model/entry_characters.h"
#include "platform/path_parts.h"
#include "screen/aborted_answer.h"
#include "screen/dialogs.h"

namespace editor {
namespace {

constexpr int kLongestPath = 98;

}  // namespace

void SetPathCommand(EditorState& state, std::string& directory) {
  state.helpContext = HelpContext::kPathPrompt;
  std::string answer =
      state.dialogs.PromptLine("ENTER PATHNAME:", model::TextCharacters(), kLongestPath, directory);
  if (answer.empty() || screen::IsAborted(answer)) return;
  directory = platform::AsFolder(answer);
}

}  // namespace editor
