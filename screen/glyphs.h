#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/character_map.h"
#include "platform/display_text.h"

namespace screen {

// The character shown in place of a code outside 32 to 126: key symbols and the stop bytes get
// glyphs of their own, everything else (printable codes included) shows as 177.
std::uint8_t GlyphFor(unsigned char code);

// What a text printer writes into the cell for a code: 32 to 126 as itself, any other code as
// its GlyphFor substitute.
std::uint8_t ShownCharacter(unsigned char code);

// The cell an entry text's byte shows as under a character map, read from its MappedByte: a
// byte of 32 to 126 as the map's character for it (carried as itself where code page 437 lacks
// it; the unlisted glyph where the map has none for the byte), any other byte as its GlyphFor
// substitute whatever the map lists for it. Under the default map this is ShownCharacter.
platform::DisplayCharacter ShownCell(unsigned char byte, const model::CharacterMap& map);

// The cells of an entry text under a map, one per byte: each as ShownCell gives it, but where the
// game formats the text (model::MappedBytes), the bytes of its printf directives show as
// themselves: sprintf reads those bytes and never draws them, and a catalog carries them so too
// ("%s", not the map's letters of "%" and "s").
std::vector<platform::DisplayCharacter> ShownCells(std::string_view bytes,
                                                   const model::CharacterMap& map);

}  // namespace screen
