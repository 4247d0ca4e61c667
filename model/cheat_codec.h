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

inline constexpr int kCheatCharacterPairCount = 60;

// The whole one-to-one table: 46 pairs that follow the game's bit scramble and 14 fixed ones.
std::span<const CheatCharacterPair> CheatCharacterPairs();

// Executable bytes to shown form, byte by byte; bytes without a pair stay.
std::string DecodeCheatText(std::string_view stored);
// Shown form to executable bytes: upper-cased first, then byte by byte; bytes without a pair
// stay.
std::string EncodeCheatText(std::string_view shown);

}  // namespace model
