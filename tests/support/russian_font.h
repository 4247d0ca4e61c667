#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameview/game_font.h"
#include "gameview/wad_writer.h"
#include "png/png_image.h"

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
std::vector<gameview::NamedLump> RussianFontLumps(const gameview::GameFont& latin);

// The glyph sheet of tblfont export (its cells, label strips, gutters and background and box
// colours as its manual lays them out) with the glyphs of kRussianGlyphs drawn into the cells of
// their bytes: each the box of its Latin cell's glyph (the pixels that are not background),
// mirrored or turned within that box, at the same place of its own cell, so that the offsets
// stay the Latin glyph's. The glyph of `movedCharacter` goes one pixel further right. None,
// with the reason, for a picture that is no such sheet.
std::optional<png::PngImage> SheetWithRussianGlyphs(png::PngImage sheet, std::string& error,
                                                    std::string_view movedCharacter = {});

}  // namespace support
