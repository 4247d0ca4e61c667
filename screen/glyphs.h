#pragma once

#include <cstdint>

#include "platform/character_map.h"
#include "platform/display_text.h"

namespace screen {

// The character shown in place of a code outside 32 to 126: key symbols and the stop bytes get
// glyphs of their own, everything else (printable codes included) shows as 177.
std::uint8_t GlyphFor(unsigned char code);

// What a text printer writes into the cell for a code: 32 to 126 as itself, any other code as
// its GlyphFor substitute.
std::uint8_t ShownCharacter(unsigned char code);

// The cell an entry text's byte shows as under a character map: a byte of 32 to 126 as the
// map's character for it (carried as itself where code page 437 lacks it; the unlisted glyph
// where the map has none for the byte), any other byte as its GlyphFor substitute. Under the
// default map this is ShownCharacter.
platform::DisplayCharacter ShownCell(unsigned char byte, const platform::CharacterMap& map);

}  // namespace screen
