#include "editor/set_path_command.h"

#include "editor/character_sets.h"
#include "platform/devices.h"

namespace editor {
namespace {

constexpr int kLongestPath = 98;
constexpr char kSeparator = '/';

}  // namespace

void SetPathCommand(EditorState& state, std::string& directory) {
  state.helpContext = help_context::kPathPrompt;
  std::string answer =
      state.kit.PromptLine("ENTER PATHNAME:", TextCharacters(), kLongestPath, directory);
  if (answer.empty() || answer[0] == platform::key::kEscape) return;
  if (answer.back() != kSeparator) answer.push_back(kSeparator);
  directory = answer;
}

}  // namespace editor
