#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gameview/picture.h"
#include "gameview/wad.h"

namespace gameview {

// The game's HUD font: glyphs STCFN033 to STCFN095 for the characters '!' to '_'. The game
// upper-cases a text before it draws it and draws any other character as a gap.
class GameFont {
 public:
  static constexpr unsigned char kFirst = '!';
  static constexpr unsigned char kLast = '_';
  static constexpr int kCount = kLast - kFirst + 1;

  GameFont() = default;
  // For tests and for a font taken from a WAD: glyph i is the character kFirst + i.
  explicit GameFont(std::array<std::optional<Picture>, kCount> glyphs,
                    std::optional<Picture> backquote = std::nullopt);

  // The glyph the game draws for this byte as it is (already upper-cased), or nullptr when the
  // font has none (outside '!' to '_', or a lump missing from the WADs).
  const Picture* Glyph(unsigned char c) const;
  // The height of a line, as the game takes it: the height of the first glyph ('!'); 0 for
  // a font without it (the game itself would not start).
  int Height() const;
  // STCFN096, the backquote's glyph, which the DOS game never draws but the ports whose font
  // runs on to byte 127 do; nullptr when the WADs lack it.
  const Picture* Backquote() const { return backquote_ ? &*backquote_ : nullptr; }

  // A colour translation a port draws some of its texts through (a lump of 256 palette
  // indices, such as dsda-doom's CRRED), kept with the font under its lump's name; nullptr
  // where the WADs lack it, and the glyphs keep their own colours.
  using ColourTranslation = std::array<std::uint8_t, 256>;
  const ColourTranslation* Translation(std::string_view lump) const;
  void AddTranslation(std::string name, const ColourTranslation& translation);

 private:
  std::array<std::optional<Picture>, kCount> glyphs_;
  std::optional<Picture> backquote_;
  std::vector<std::pair<std::string, ColourTranslation>> translations_;
};

// The game's toupper, which it applies to a text before drawing it: the ASCII letters only.
unsigned char GameUpper(unsigned char c);

// The glyph (as an index for GlyphLumpName) that some target draws a text byte with: the byte
// upper-cased as the game does, then '!' to '_' the font's glyphs and the backquote
// STCFN096 (GameFont::kCount), which only the ports draw; none for the space and for every
// byte no target draws a glyph for.
std::optional<int> GlyphIndexOfByte(unsigned char byte);

// The name of the lump of glyph i (the character GameFont::kFirst + i): "STCFN033" for '!'.
std::string GlyphLumpName(int index);

// The font of the WADs: every STCFNnnn lump that is there (STCFN096 too), decoded, and the
// colour translations the targets draw texts through where the WADs hold them. A lump that is
// there but is no picture is an error naming it; so are WADs with none of the font's lumps at all.
std::optional<GameFont> LoadGameFont(const WadStack& wads, std::string& error);

}  // namespace gameview
