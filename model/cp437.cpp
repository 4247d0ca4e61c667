#include "model/cp437.h"

#include <array>
#include <optional>

#include "model/character_map.h"

namespace model {
namespace {

// Glyphs of the bytes 0 to 31 (0 as a blank).
constexpr std::array<char32_t, 32> kLowGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

}  // namespace

char32_t Cp437Glyph(std::uint8_t byte) {
  if (byte < 32) return kLowGlyphs[byte];
  if (byte == 127) return 0x2302;
  if (byte < 128) return byte;
  // The upper half is the default character map's, where the code page is written down once.
  return *CharacterMap::Default().CharacterOf(byte);
}

int Cp437FromUnicode(char32_t codePoint) {
  if (codePoint < 128) return -1;
  const std::optional<std::uint8_t> byte = CharacterMap::Default().ByteOf(codePoint);
  return byte && *byte >= 128 ? *byte : -1;
}

}  // namespace model
