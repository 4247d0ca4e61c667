#pragma once

#include <cstdint>
#include <string>

#include "gameview/palette.h"
#include "png/png_image.h"
#include "tools/tblfont/glyph_sheet.h"

// A glyph sheet as a PNG picture and back.
namespace tools::tblfont {

// The palette index nearest the colour (the least sum of squared differences of red, green
// and blue), the lowest index on a tie: a palette may hold one colour at several indices.
int NearestPaletteIndex(const gameview::Palette& palette, std::uint8_t red, std::uint8_t green,
                        std::uint8_t blue);

// The sheet of a PNG: a palette picture's indices as they are, any other picture's colours
// mapped onto the game's palette by NearestPaletteIndex; a pixel of alpha 0 is
// IndexedSheet::kClear either way.
IndexedSheet SheetOfPng(const png::PngImage& image, const gameview::Palette& palette);

// The sheet as an 8-bit indexed PNG in the game's palette, so every index comes back as it
// is; empty when it makes no picture.
std::string SheetPngBytes(const IndexedSheet& sheet, const gameview::Palette& palette);

}  // namespace tools::tblfont
