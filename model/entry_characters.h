#pragma once

#include <string>

namespace model {

// The characters an entry can hold, as the entry editor lets them be typed and as a patch
// import accepts them; built on first use and never changed.

// A cheat entry: the 89 codes the game's cheat sequences can hold, the key symbols among them.
const std::string& CheatCharacters();

// A message entry, the paste buffer and the file-name prompts: byte 0, byte 10, then 32 to
// 126 (97 characters).
const std::string& TextCharacters();

}  // namespace model
