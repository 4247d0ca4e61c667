#include "platform/cp437.h"

#include <array>
#include <optional>

#include "platform/character_map.h"

namespace platform {
namespace {

// Glyphs of the bytes 0 to 31 (0 as a blank).
constexpr std::array<char32_t, 32> kLowGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Stand-ins for the bytes 0 to 31 and 127, then 128 to 255: line-drawing letter (or 0), ASCII.
constexpr std::array<GlyphStandIn, 32> kLowStandIns = {{
    {0, ' '},   {0, 'o'},   {0, 'o'},   {0, '*'},   {'`', '*'}, {0, '*'}, {0, '*'},   {'~', 'o'},
    {0, '#'},   {0, 'o'},   {0, '#'},   {0, '*'},   {0, '*'},   {0, '*'}, {0, '*'},   {0, '*'},
    {'+', '>'}, {',', '<'}, {0, '|'},   {0, '!'},   {0, 'P'},   {0, 'S'}, {0, '_'},   {0, '|'},
    {'-', '^'}, {'.', 'v'}, {'+', '>'}, {',', '<'}, {'m', 'L'}, {0, '-'}, {'-', '^'}, {'.', 'v'},
}};

// Indexed by the byte minus 128, so the position of an entry is its meaning: byte 218 is entry 90,
// {'l', '+'}.
constexpr std::array<GlyphStandIn, 128> kHighStandIns = {{
    {0, 'C'},   {0, 'u'},   {0, 'e'},   {0, 'a'},   {0, 'a'},   {0, 'a'},   {0, 'a'},   {0, 'c'},
    {0, 'e'},   {0, 'e'},   {0, 'e'},   {0, 'i'},   {0, 'i'},   {0, 'i'},   {0, 'A'},   {0, 'A'},
    {0, 'E'},   {0, 'a'},   {0, 'A'},   {0, 'o'},   {0, 'o'},   {0, 'o'},   {0, 'u'},   {0, 'u'},
    {0, 'y'},   {0, 'O'},   {0, 'U'},   {0, 'c'},   {'}', 'L'}, {0, 'Y'},   {0, 'P'},   {0, 'f'},
    {0, 'a'},   {0, 'i'},   {0, 'o'},   {0, 'u'},   {0, 'n'},   {0, 'N'},   {0, 'a'},   {0, 'o'},
    {0, '?'},   {0, '-'},   {0, '-'},   {0, '%'},   {0, '%'},   {0, '!'},   {0, '<'},   {0, '>'},
    {'h', '#'}, {'a', '#'}, {'a', '#'}, {'x', '|'}, {'u', '+'}, {'u', '+'}, {'u', '+'}, {'k', '+'},
    {'k', '+'}, {'u', '+'}, {'x', '|'}, {'k', '+'}, {'j', '+'}, {'j', '+'}, {'j', '+'}, {'k', '+'},
    {'m', '+'}, {'v', '+'}, {'w', '+'}, {'t', '+'}, {'q', '-'}, {'n', '+'}, {'t', '+'}, {'t', '+'},
    {'m', '+'}, {'l', '+'}, {'v', '+'}, {'w', '+'}, {'t', '+'}, {'q', '='}, {'n', '+'}, {'v', '+'},
    {'v', '+'}, {'w', '+'}, {'w', '+'}, {'m', '+'}, {'m', '+'}, {'l', '+'}, {'l', '+'}, {'n', '+'},
    {'n', '+'}, {'j', '+'}, {'l', '+'}, {'0', '#'}, {0, '_'},   {'0', '#'}, {'0', '#'}, {0, '"'},
    {0, 'a'},   {0, 'B'},   {0, 'G'},   {'{', 'n'}, {0, 'E'},   {0, 's'},   {0, 'u'},   {0, 't'},
    {0, 'O'},   {0, 'O'},   {0, 'O'},   {0, 'd'},   {0, '8'},   {0, 'o'},   {0, 'e'},   {0, 'n'},
    {0, '='},   {'g', '+'}, {'z', '>'}, {'y', '<'}, {0, '('},   {0, ')'},   {0, '/'},   {0, '~'},
    {'f', 'o'}, {'~', '.'}, {0, '.'},   {0, 'v'},   {0, 'n'},   {0, '2'},   {'0', '#'}, {0, ' '},
}};

}  // namespace

char32_t Cp437Glyph(std::uint8_t byte) {
  if (byte < 32) return kLowGlyphs[byte];
  // Tested before the ASCII range below, which would hand 127 back as the DEL control instead of a
  // picture.
  if (byte == 127) return 0x2302;
  if (byte < 128) return byte;
  // The upper half is the default character map's, where the code page is written down once.
  return *CharacterMap::Default().CharacterOf(byte);
}

// ASCII is turned away before the lookup and a map byte below 128 after it, so the result is
// either -1 or 128 to 255: 0xC4 gives 142, 'A' gives -1.
int Cp437FromUnicode(char32_t codePoint) {
  if (codePoint < 128) return -1;
  const std::optional<std::uint8_t> byte = CharacterMap::Default().ByteOf(codePoint);
  return byte && *byte >= 128 ? *byte : -1;
}

GlyphStandIn Cp437StandIn(std::uint8_t byte) {
  if (byte < 32) return kLowStandIns[byte];
  if (byte == 127) return {0, '^'};
  if (byte < 128) return {0, static_cast<char>(byte)};
  // The tests above leave only 128 to 255, so the index stays within 0 to 127.
  return kHighStandIns[byte - 128];
}

}  // namespace platform
