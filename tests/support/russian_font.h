#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gameview/game_font.h"
#include "gameview/wad.h"

namespace support {

// How a glyph of the Russian font is made from a glyph of the Latin one.
enum class GlyphMaking { kAsIs, kMirrored, kUpsideDown };

// A character of a Russian text and the glyph the game needs for it: under ru-keyboard the
// letter goes in as the byte of the key it shares (и as b, which the game draws upper-cased,
// with STCFN066), and the glyph there is made from a Latin glyph that looks like it (И is N
// mirrored).
struct RussianGlyph {
  std::string_view character;
  unsigned char byte;   // the byte the game draws it with, upper-cased
  unsigned char latin;  // the glyph it is made from
  GlyphMaking making;
};

// The glyphs of the Russian texts the tests show in the game: the letters of "нет, не покинете
// эту игру!" and a few more, the comma and the full stop too (ru-keyboard puts them on '<' and
// '>').
extern const std::vector<RussianGlyph> kRussianGlyphs;

// The picture mirrored left to right or turned upside down, its offsets kept.
gameview::Picture MadeGlyph(const gameview::Picture& latin, GlyphMaking making);

// The lumps of a PWAD that gives the font those glyphs: STCFNnnn for each byte, made from the
// Latin font's glyphs, in the order of kRussianGlyphs. Throws std::invalid_argument where the
// Latin font lacks a glyph one is made from.
std::vector<gameview::WadLump> RussianFontLumps(const gameview::GameFont& latin);

}  // namespace support
