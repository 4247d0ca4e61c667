#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/character_map.h"

namespace model {

// What each byte of an entry text is under a character map: the one reading of an entry's bytes
// that the screen's cells, Find and the catalogs each show in their own way.
enum class ByteRole {
  kText,           // a byte of 32 to 126
  kDirective,      // a byte of a printf directive in a text the game formats
  kLineBreak,      // byte 10
  kControlOrHigh,  // any other byte: below 32, 127, or above 127
};

struct MappedByte {
  ByteRole role;
  // The character the byte stands for: the map's for a text or control or high byte (none
  // where the map lists none); for a directive's byte the byte itself as ASCII, since sprintf
  // reads those bytes under any map and never draws them; "\n" for the line break, whatever the
  // map lists for byte 10.
  std::optional<char32_t> character;
};

// One byte under the map, read apart from any text (so never a directive's).
MappedByte MappedByteOf(std::uint8_t byte, const CharacterMap& map);

// Whether the game formats an entry text: its visible text, up to the first stop byte, is a
// c-format text (IsCFormat).
bool IsFormattedText(std::string_view bytes);

// Which bytes of a text keep their ASCII characters under any map: where the text is formatted,
// the bytes of the printf directives of its visible text (PrintfItemBytes), none past its first
// stop byte; where it is not, none. Only ASCII makes a directive, so this reads entry bytes and
// UTF-8 alike.
std::vector<bool> DirectiveBytes(std::string_view text, bool formatted);

// Each byte of an entry text under the map, one per byte, its directives as IsFormattedText
// finds them.
std::vector<MappedByte> MappedBytes(std::string_view bytes, const CharacterMap& map);

// The same where the caller says whether the text is formatted: a translation is read as its
// original is, which a catalog's c-format flag gives.
std::vector<MappedByte> MappedBytes(std::string_view bytes, const CharacterMap& map,
                                    bool formatted);

}  // namespace model
