/*
 * Picks what is shown for the bytes of a text. GlyphFor reads a table of 256 glyphs;
 * ShownCharacter and ShownCell use it for bytes outside 32 to 126 and differ in the printable
 * range, where ShownCell asks the map. ShownCells applies ShownCell to a whole text and then
 * redoes the printf directive bytes under the default map.
 */
#include "screen/glyphs.h"

#include <array>

#include "model/cheat_key_set.h"
#include "model/entry_text.h"
#include "model/printf_items.h"

namespace screen {
namespace {

struct Substitute {
  unsigned char code;
  std::uint8_t shownAs;
};

// Besides the cheat keys: the tab character, the line break and the stop bytes 1 and 255.
constexpr Substitute kOtherSubstitutes[] = {{1, 178}, {9, 205}, {10, 127}, {255, 219}};

constexpr std::uint8_t kUnlistedGlyph = 177;

// Later writes win: a cheat key with the same code as an entry of kOtherSubstitutes would replace
// its glyph.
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

std::vector<platform::DisplayCharacter> ShownCells(std::string_view bytes,
                                                   const platform::CharacterMap& map) {
  std::vector<platform::DisplayCharacter> cells;
  cells.reserve(bytes.size());
  for (const char byte : bytes) cells.push_back(ShownCell(static_cast<unsigned char>(byte), map));
  std::size_t visible = 0;
  // Directives are looked for only before the first stop byte, so a "%s" after it keeps the map's
  // characters. Without a stop byte the whole text counts.
  while (visible < bytes.size() && !model::IsStopByte(bytes[visible])) {
    ++visible;
  }
  const std::vector<bool> directive = model::FormatDirectiveBytes(bytes.substr(0, visible));
  for (std::size_t i = 0; i < visible; ++i) {
    if (directive[i]) {
      cells[i] = ShownCell(static_cast<unsigned char>(bytes[i]), platform::CharacterMap::Default());
    }
  }
  return cells;
}

}  // namespace screen
