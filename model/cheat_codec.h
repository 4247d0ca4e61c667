#pragma once

#include <span>
#include <string>
#include <string_view>

namespace model {

// One pair of the cheat character table: the byte the editor shows and the byte the game
// executable stores for it.
struct CheatCharacterPair {
  unsigned char shown;
  unsigned char stored;
};

// The whole one-to-one table, 60 pairs: 46 that follow the game's bit scramble, the tab
// character and the 13 cheat keys that have a stored byte of their own (see CheatKeys).
std::span<const CheatCharacterPair> CheatCharacterPairs();

// Executable bytes to shown form, byte by byte; bytes without a pair stay.
std::string DecodeCheatText(std::string_view stored);
// Shown form to executable bytes: upper-cased first, then byte by byte; bytes without a pair
// stay.
std::string EncodeCheatText(std::string_view shown);

}  // namespace model
