#include "gameview/game_font.h"

#include <utility>

namespace gameview {

GameFont::GameFont(std::array<std::optional<Picture>, kCount> glyphs)
    : glyphs_(std::move(glyphs)) {}

const Picture* GameFont::Glyph(unsigned char c) const {
  if (c < kFirst || c > kLast) return nullptr;
  const std::optional<Picture>& glyph = glyphs_[c - kFirst];
  return glyph ? &*glyph : nullptr;
}

int GameFont::Height() const {
  const Picture* first = Glyph(kFirst);
  return first ? first->height : 0;
}

}  // namespace gameview
