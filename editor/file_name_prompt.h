#pragma once

#include <optional>
#include <string>

#include "screen/dialogs.h"

namespace editor {

// The line prompt for a file or folder name: the name's bytes are shown and typed as the
// terminal's characters (platform::NameCharacters), as row 25 and the file browser show names,
// and the answer comes back as the name's bytes; none on ESCAPE. maxLength counts characters.
std::optional<std::string> PromptFileName(screen::Dialogs& dialogs, const std::string& title,
                                          int maxLength, const std::string& name);

}  // namespace editor
