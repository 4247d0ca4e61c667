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

// The game's bit scramble of one byte (bit 0 swaps with bit 7, bit 1 with bit 6, bit 3 with
// bit 4); it is its own inverse. Unscrambling a stored byte gives the key code the game
// compares typed keys with, which is what source ports keep.
unsigned char ScrambleCheatByte(unsigned char byte);

}  // namespace model
