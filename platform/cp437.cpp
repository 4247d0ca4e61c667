#include "platform/cp437.h"

#include <array>

namespace platform {
namespace {

// Glyphs of the bytes 0 to 31 (0 as a blank).
constexpr std::array<char32_t, 32> kLowGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Glyphs of the bytes 128 to 255.
constexpr std::array<char32_t, 128> kHighGlyphs = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 136
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 152
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 168
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 184
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 200
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 216
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 232
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 248
};

// Characters people type that look like a code page 437 glyph but are other code points.
struct Alias {
  char32_t codePoint;
  int byte;
};
constexpr std::array<Alias, 4> kAliases = {{
    {0x03B2, 225},  // Greek beta, drawn as the sharp s
    {0x03BC, 230},  // Greek mu, drawn as the micro sign
    {0x2126, 234},  // ohm sign, drawn as omega
    {0x2208, 238},  // element-of, drawn as epsilon
}};

// Stand-ins for the bytes 0 to 31 and 127, then 128 to 255: line-drawing letter (or 0), ASCII.
constexpr std::array<GlyphStandIn, 32> kLowStandIns = {{
    {0, ' '},   {0, 'o'},   {0, 'o'},   {0, '*'},   {'`', '*'}, {0, '*'}, {0, '*'},   {'~', 'o'},
    {0, '#'},   {0, 'o'},   {0, '#'},   {0, '*'},   {0, '*'},   {0, '*'}, {0, '*'},   {0, '*'},
    {'+', '>'}, {',', '<'}, {0, '|'},   {0, '!'},   {0, 'P'},   {0, 'S'}, {0, '_'},   {0, '|'},
    {'-', '^'}, {'.', 'v'}, {'+', '>'}, {',', '<'}, {'m', 'L'}, {0, '-'}, {'-', '^'}, {'.', 'v'},
}};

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
  if (byte == 127) return 0x2302;
  if (byte < 128) return byte;
  return kHighGlyphs[byte - 128];
}

int Cp437FromUnicode(char32_t codePoint) {
  if (codePoint < 128) return -1;
  for (int i = 0; i < 128; ++i) {
    if (kHighGlyphs[i] == codePoint) return 128 + i;
  }
  for (const Alias& alias : kAliases) {
    if (alias.codePoint == codePoint) return alias.byte;
  }
  return -1;
}

GlyphStandIn Cp437StandIn(std::uint8_t byte) {
  if (byte < 32) return kLowStandIns[byte];
  if (byte == 127) return {0, '^'};
  if (byte < 128) return {0, static_cast<char>(byte)};
  return kHighStandIns[byte - 128];
}

}  // namespace platform
