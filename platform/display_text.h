#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// One character as a screen cell shows it: its code page 437 byte, and for a character that
// code page lacks, the character itself as a Unicode code point (the byte is then
// kForeignStandIn).
struct DisplayCharacter {
  std::uint8_t byte;
  char32_t unicode = 0;
  bool operator==(const DisplayCharacter&) const = default;
};
using DisplayText = std::vector<DisplayCharacter>;

// What a cell shows for a character code page 437 lacks where only bytes can be shown.
inline constexpr std::uint8_t kForeignStandIn = '?';

// A file name as the user's terminal spells it, one character per cell: the name's bytes are
// decoded from the system's encoding for names (NameCharacters: the locale's on POSIX systems,
// UTF-8 on Windows); a character that code page 437 has becomes its byte (so "Ä" is byte 142),
// any other decoded character is carried as itself, and a byte that does not decode stays as
// it is, shown as its code page 437 glyph. Only for showing names: entry texts are bytes.
DisplayText DisplayFileName(std::string_view name);

// One character of a name's NameCharacters (or of any text typed on the terminal) as a cell
// shows it: DisplayUnicode, and a byte that did not decode as itself.
DisplayCharacter DisplayNameCharacter(char32_t character);

// Bytes as they are, one per cell.
DisplayText DisplayBytes(std::string_view bytes);

// The code page 437 character or the foreign one for a decoded Unicode character.
DisplayCharacter DisplayUnicode(char32_t codePoint);

}  // namespace platform
