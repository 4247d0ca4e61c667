#pragma once

#include <span>
#include <string_view>

namespace model {

inline constexpr int kNoStoredByte = -1;

// A key that a cheat sequence can hold besides the characters.
struct CheatKey {
  std::string_view name;
  unsigned char typed;  // the code typed for it (ALT and the digits), as the key list shows it
  unsigned char shown;  // the byte that stands for it in a cheat entry's shown text
  int stored;           // the byte the executable holds for it, or kNoStoredByte when the
                        // shown byte is stored as it is
  unsigned char glyph;  // the code page 437 character the screen draws for it
};

// The keys in the order the editor lists them: BACKSPACE, CTRL, ALT, SHIFT, then the cursor
// and editing keys. This table is the one place that knows them; the cheat codec, the
// characters a cheat entry takes, the glyphs and the key list are made from it.
std::span<const CheatKey> CheatKeys();

}  // namespace model
