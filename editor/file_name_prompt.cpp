/*
 * Turns a name's bytes into characters for the prompt and the answer back into bytes; an aborted
 * prompt stays nullopt, distinct from an empty name.
 */
#include "editor/file_name_prompt.h"

#include "platform/name_characters.h"

namespace editor {

std::optional<std::string> PromptFileName(screen::Dialogs& dialogs, const std::string& title,
                                          int maxLength, const std::string& name) {
  const std::optional<std::u32string> answer =
      dialogs.PromptCharacters(title, maxLength, platform::NameCharacters(name));
  if (!answer) return std::nullopt;
  return platform::NameBytes(*answer);
}

}  // namespace editor
