#include "editor/set_path_command.h"

#include "editor/character_sets.h"
#include "platform/devices.h"
#include "platform/path_parts.h"

namespace editor {
namespace {

constexpr int kLongestPath = 98;

}  // namespace

void SetPathCommand(EditorState& state, std::string& directory) {
  state.helpContext = help_context::kPathPrompt;
  std::string answer =
      state.dialogs.PromptLine("ENTER PATHNAME:", TextCharacters(), kLongestPath, directory);
  if (answer.empty() || answer[0] == platform::key::kEscape) return;
  directory = platform::AsFolder(answer);
}

}  // namespace editor
