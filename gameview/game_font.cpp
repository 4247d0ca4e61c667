#include "gameview/game_font.h"

#include <cstdio>

namespace gameview {
namespace {

// The game's lump names of its HUD font, STCFN033 for '!' on (HU_Init).
std::string GlyphLumpName(int index) {
  char name[16];
  std::snprintf(name, sizeof name, "STCFN%.3d", GameFont::kFirst + index);
  return name;
}

}  // namespace

GameFont::GameFont(std::array<std::optional<Picture>, kCount> glyphs)
    : glyphs_(std::move(glyphs)) {}

const Picture* GameFont::Glyph(unsigned char c) const {
  if (c < kFirst || c > kLast) return nullptr;
  const std::optional<Picture>& glyph = glyphs_[c - kFirst];
  return glyph ? &*glyph : nullptr;
}

int GameFont::Height() const {
  return glyphs_[0] ? glyphs_[0]->height : 0;
}

std::optional<GameFont> LoadGameFont(const WadStack& wads, std::string& error) {
  std::array<std::optional<Picture>, GameFont::kCount> glyphs;
  bool any = false;
  for (int i = 0; i < GameFont::kCount; ++i) {
    const std::string name = GlyphLumpName(i);
    const std::string* bytes = wads.Find(name);
    if (bytes == nullptr) continue;
    std::string problem;
    glyphs[i] = ReadPicture(*bytes, problem);
    if (!glyphs[i]) {
      error = "the font's lump " + name + " is no picture: " + problem;
      return std::nullopt;
    }
    any = true;
  }
  if (!any) {
    error = "the WADs hold none of the font's lumps " + GlyphLumpName(0) + " to " +
            GlyphLumpName(GameFont::kCount - 1);
    return std::nullopt;
  }
  return GameFont(std::move(glyphs));
}

}  // namespace gameview
