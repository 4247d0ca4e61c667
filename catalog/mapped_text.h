#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/character_map.h"

namespace catalog {

// An entry's visible text as a catalog holds it and back, through a character map: each byte as
// model::MappedBytes reads it, every byte the map lists as its character (high bytes and control
// codes too), the line break, byte 10, as "\n" whatever the map says. In a text the game formats
// (keepPrintfItems, the original's c-format flag), its printf directives pass as their ASCII
// characters: sprintf reads those bytes, whatever glyphs the map gives them, and msgfmt
// --check-format reads the characters.

// The UTF-8 text of entry bytes, or where a byte has no character in the map, its place.
struct TextOfBytes {
  std::string text;
  std::optional<std::size_t> unmapped;  // the first byte the map has no character for
};
TextOfBytes Utf8OfBytes(std::string_view bytes, const model::CharacterMap& map,
                        bool keepPrintfItems);

// The entry bytes of UTF-8 text (valid UTF-8, as a read catalog holds), and the character
// each byte came from; or the first character the map has no byte for.
struct BytesOfText {
  std::string bytes;
  std::vector<char32_t> characters;  // characters[i] gave bytes[i]
  std::optional<char32_t> missing;
};
BytesOfText BytesOfUtf8(std::string_view text, const model::CharacterMap& map,
                        bool keepPrintfItems);

}  // namespace catalog
