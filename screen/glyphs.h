#pragma once

#include <cstdint>

namespace screen {

// The character shown in place of a code outside 32 to 126: key symbols and the stop bytes get
// glyphs of their own, everything else (printable codes included) shows as 177.
std::uint8_t GlyphFor(unsigned char code);

// What a text printer writes into the cell for a code: 32 to 126 as itself, any other code as
// its GlyphFor substitute.
std::uint8_t ShownCharacter(unsigned char code);

}  // namespace screen
