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

// A character of a text that the map has no byte for, and where the text holds it: the
// character's place counted in characters from 1 (a printf directive's bytes count one each).
struct MissingCharacter {
  char32_t codePoint = 0;
  std::size_t position = 0;

  bool operator==(const MissingCharacter&) const = default;
};

// The entry bytes of UTF-8 text (valid UTF-8, as a read catalog holds), the character each
// byte came from and its place; and every character the map has no byte for, in the text's
// order, so that one reading names them all. The bytes are the text's only where none is
// missing: a missing character gives none.
struct BytesOfText {
  std::string bytes;
  std::vector<char32_t> characters;    // characters[i] gave bytes[i]
  std::vector<std::size_t> positions;  // bytes[i] came from the text's character positions[i]
  std::vector<MissingCharacter> missing;
};
BytesOfText BytesOfUtf8(std::string_view text, const model::CharacterMap& map,
                        bool keepPrintfItems);

}  // namespace catalog
