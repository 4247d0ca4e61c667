#pragma once

#include <string>

namespace editor {

// The characters each kind of editing accepts; built on first use and never changed.

// What may be typed into a cheat entry: the 89 codes the game's cheat sequences can hold,
// the key symbols among them.
const std::string& CheatCharacters();

// What may be typed into a message entry, the paste buffer and the file-name prompts:
// byte 0, byte 10, then 32 to 126 (97 characters).
const std::string& TextCharacters();

// The ten digits, for the goto prompt.
const std::string& DigitCharacters();

}  // namespace editor
