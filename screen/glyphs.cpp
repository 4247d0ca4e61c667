#include "screen/glyphs.h"

#include <array>

#include "model/cheat_key_set.h"

namespace screen {
namespace {

struct Substitute {
  unsigned char code;
  std::uint8_t shownAs;
};

// Besides the cheat keys: the tab character, the line break and the stop bytes 1 and 255.
constexpr Substitute kOtherSubstitutes[] = {{1, 178}, {9, 205}, {10, 127}, {255, 219}};

constexpr std::uint8_t kUnlistedGlyph = 177;

std::array<std::uint8_t, 256> BuildGlyphs() {
  std::array<std::uint8_t, 256> glyphs;
  glyphs.fill(kUnlistedGlyph);
  for (const Substitute& substitute : kOtherSubstitutes) {
    glyphs[substitute.code] = substitute.shownAs;
  }
  // A key looks the same whether its shown byte or the code typed for it is printed.
  for (const model::CheatKey& key : model::CheatKeys()) {
    glyphs[key.shown] = key.glyph;
    glyphs[key.typed] = key.glyph;
  }
  return glyphs;
}

}  // namespace

std::uint8_t GlyphFor(unsigned char code) {
  static const std::array<std::uint8_t, 256> glyphs = BuildGlyphs();
  return glyphs[code];
}

std::uint8_t ShownCharacter(unsigned char code) {
  if (code >= 32 && code <= 126) return code;
  return GlyphFor(code);
}

platform::DisplayCharacter ShownCell(unsigned char byte, const platform::CharacterMap& map) {
  if (byte < 32 || byte > 126) return {GlyphFor(byte)};
  const std::optional<char32_t> character = map.CharacterOf(byte);
  if (!character) return {kUnlistedGlyph};
  return platform::DisplayUnicode(*character);
}

}  // namespace screen
