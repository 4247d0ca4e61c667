#include "screen/glyphs.h"

#include <array>

namespace screen {
namespace {

struct Substitute {
  unsigned char code;
  std::uint8_t shownAs;
};

// Codes that stand for keys in the cheat texts, plus the stop bytes 1 and 255.
constexpr std::array<Substitute, 19> kSubstitutes{{
    {1, 178},   {8, 243},   {9, 205},   {10, 127},  {135, 243}, {156, 128}, {169, 241},
    {183, 143}, {198, 174}, {199, 24},  {200, 244}, {202, 27},  {204, 26},  {206, 175},
    {207, 25},  {208, 245}, {209, 140}, {210, 240}, {255, 219},
}};

constexpr std::uint8_t kUnlistedGlyph = 177;

}  // namespace

std::uint8_t GlyphFor(unsigned char code) {
  for (const Substitute& substitute : kSubstitutes) {
    if (substitute.code == code) return substitute.shownAs;
  }
  return kUnlistedGlyph;
}

std::uint8_t ShownCharacter(unsigned char code) {
  if (code >= 32 && code <= 126) return code;
  return GlyphFor(code);
}

}  // namespace screen
