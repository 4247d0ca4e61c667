#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameview/palette.h"
#include "gameview/picture.h"

// The glyph sheet: the font's glyphs on a grid of 16 columns and 6 rows of equal cells, one
// per byte from the space (32) to 127, as palette indices. The glyph of byte c is in column
// c % 16, row c / 16 - 2. Each cell is a label strip (the lump's name) over the glyph area,
// whose origin, the point the game draws a glyph at, lies kOriginX right and kOriginY down
// of the area's top-left; a glyph's box (its width and height) sits at the origin less its
// offsets, its transparent pixels in the box colour, the rest of the cell in the background
// colour. The cell's last column and row are a gutter that stays background. The sheet's
// top-left pixel is the background colour, the one right of it the box colour.
namespace tools::tblfont {

inline constexpr int kSheetColumns = 16;
inline constexpr int kSheetRows = 6;
inline constexpr int kFirstCellByte = 32;  // the space: its cell has no lump
inline constexpr int kLastCellByte = kFirstCellByte + kSheetColumns * kSheetRows - 1;
inline constexpr int kLabelStripHeight = 7;  // the label's 5 rows with one above and below
inline constexpr int kOriginX = 8;
inline constexpr int kOriginY = 8;

// A sheet of palette indices, row by row; kClear for a pixel an image editor saved with
// alpha 0, which is background wherever it stands.
struct IndexedSheet {
  static constexpr int kClear = -1;
  int width = 0;
  int height = 0;
  std::vector<int> pixels;

  int At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// A glyph of the font and the byte (33 to 127) whose cell it takes.
struct SheetGlyph {
  int byte = 0;
  gameview::Picture picture;
};

// The lump name of the glyph of byte c: STCFN065 for 'A'.
std::string CellLumpName(int byte);
// "STCFN065 (column 1, row 2)", how a message names a cell.
std::string CellLabel(int byte);

// The sheet drawn by export and the colours it chose.
struct DrawnSheet {
  IndexedSheet sheet;
  int cellWidth = 0;
  int cellHeight = 0;
  int background = 0;
  int box = 0;
};

// Draws the glyphs (each byte once) with cells large enough for the widest and the tallest
// and for the labels. The background is the lowest palette index whose colour no glyph uses,
// the box colour the next such of another colour. None, with `error` naming the lump, for a
// glyph whose offsets would put it left of or above its glyph area, or when the palette has
// no two colours the glyphs leave unused.
std::optional<DrawnSheet> DrawGlyphSheet(const std::vector<SheetGlyph>& glyphs,
                                         const gameview::Palette& palette, std::string& error);

// The glyphs of a sheet, one for every cell that holds any pixel other than the background,
// in byte order: each cell's box the bounding rectangle of those pixels in its glyph area, the
// box colour transparent, the offsets from where the box stands against the origin. None, with
// `error` naming the sheet's size or the cell, for a sheet that does not divide into the grid,
// cells too small for the label and the origin, the same colour as background and box, a pixel
// in a label strip other than background or box colour, a pixel other than background in a
// cell's gutter, a pixel drawn in the space's cell, or a glyph the picture format cannot hold.
std::optional<std::vector<SheetGlyph>> ReadGlyphSheet(const IndexedSheet& sheet,
                                                      std::string& error);

}  // namespace tools::tblfont
