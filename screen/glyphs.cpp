#include "screen/glyphs.h"

#include <array>

#include "model/cheat_key_set.h"
#include "model/mapped_bytes.h"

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

// The screen's view of a mapped byte: only a text byte or a directive's shows its character;
// every byte outside 32 to 126 keeps its substitute, which tells the stop bytes, keys and
// controls apart from the text.
platform::DisplayCharacter CellOf(unsigned char byte, const model::MappedByte& mapped) {
  switch (mapped.role) {
    case model::ByteRole::kDirective:
    case model::ByteRole::kText:
      if (!mapped.character) return {kUnlistedGlyph};
      return platform::DisplayUnicode(*mapped.character);
    case model::ByteRole::kLineBreak:
    case model::ByteRole::kControlOrHigh:
      break;
  }
  return {GlyphFor(byte)};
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

platform::DisplayCharacter ShownCell(unsigned char byte, const model::CharacterMap& map) {
  return CellOf(byte, model::MappedByteOf(byte, map));
}

std::vector<platform::DisplayCharacter> ShownCells(std::string_view bytes,
                                                   const model::CharacterMap& map) {
  const std::vector<model::MappedByte> mapped = model::MappedBytes(bytes, map);
  std::vector<platform::DisplayCharacter> cells;
  cells.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    cells.push_back(CellOf(static_cast<unsigned char>(bytes[i]), mapped[i]));
  }
  return cells;
}

}  // namespace screen
