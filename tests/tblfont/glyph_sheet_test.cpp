/*
 * Draws glyphs into an indexed sheet of 16 by 6 cells and reads them back, checking both
 * directions and the errors. Drawn and Read wrap the two calls and report a failure with its error
 * text. The round trip compares whole glyphs, the layout tests look at single pixels, and the
 * refusal tests mostly damage a correctly drawn sheet and compare the message. Expected positions
 * follow from three numbers: 7 rows of label, an origin 8 pixels in from the left and from the
 * label, and a gutter of 1.
 */
#include "tools/tblfont/glyph_sheet.h"

#include <gtest/gtest.h>

#include <functional>

namespace tools::tblfont {
namespace {

// Short enough that the pixel lists below can be read row by row as small pictures.
constexpr int _ = gameview::Picture::kTransparent;

// The offsets come last here but before the pixels in Picture, so the initialiser reorders them.
gameview::Picture PictureOf(int width, int height, std::vector<int> pixels, int left, int top) {
  return gameview::Picture{width, height, left, top, std::move(pixels)};
}

// A grey ramp, colour i = (i, i, i), except where `colours` says otherwise.
gameview::Palette Ramp(const std::vector<std::pair<int, gameview::Rgb>>& colours = {}) {
  gameview::Palette palette;
  for (int i = 0; i < gameview::Palette::kColours; ++i) {
    const auto grey = static_cast<std::uint8_t>(i);
    palette.colours[static_cast<std::size_t>(i)] = {grey, grey, grey};
  }
  // Applied after the ramp, so the grey an entry had before is gone from the palette, not moved.
  for (const auto& [index, colour] : colours)
    palette.colours[static_cast<std::size_t>(index)] = colour;
  return palette;
}

// Glyphs of odd shapes: offsets positive, zero and negative, holes, a tall and a wide one,
// glyphs past '_' and none at all for most bytes.
std::vector<SheetGlyph> OddGlyphs() {
  // In rising byte order, because ExpectSameGlyphs compares by position. Byte 127 fills the last
  // cell: 127 - 32 = 95 = 5 * 16 + 15, so row 5, column 15. Colour 0 in '!' is a real colour and
  // must not come back as transparent.
  return {
      {'!', PictureOf(1, 3, {0, 0, 0}, 0, 0)},
      {'A', PictureOf(3, 2, {5, _, 6, _, 7, _}, 1, 2)},
      {'B', PictureOf(2, 2, {_, _, _, _}, 0, 0)},  // all transparent: its box survives
      {'Q', PictureOf(2, 3, {9, 9, _, _, 9, 9}, -3, -2)},
      {'_', PictureOf(40, 1, std::vector<int>(40, 3), 8, 0)},
      {'`', PictureOf(1, 30, std::vector<int>(30, 255), 0, 8)},
      {127, PictureOf(2, 1, {4, 4}, 0, 0)},
  };
}

void ExpectSameGlyphs(const std::vector<SheetGlyph>& got, const std::vector<SheetGlyph>& wanted) {
  // The loop indexes both lists, so unequal sizes must end this function first. The assertion
  // returns from here only; the calling test goes on.
  ASSERT_EQ(got.size(), wanted.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(CellLumpName(wanted[i].byte));
    EXPECT_EQ(got[i].byte, wanted[i].byte);
    const gameview::Picture& a = got[i].picture;
    const gameview::Picture& b = wanted[i].picture;
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.leftOffset, b.leftOffset);
    EXPECT_EQ(a.topOffset, b.topOffset);
    EXPECT_EQ(a.pixels, b.pixels);
  }
}

// ASSERT macros need a void function, so a failure is recorded with EXPECT and an empty sheet is
// returned for the caller to go on with.
DrawnSheet Drawn(const std::vector<SheetGlyph>& glyphs, const gameview::Palette& palette) {
  std::string error;
  const std::optional<DrawnSheet> drawn = DrawGlyphSheet(glyphs, palette, error);
  EXPECT_TRUE(drawn) << error;
  return drawn ? *drawn : DrawnSheet{};
}

std::vector<SheetGlyph> Read(const IndexedSheet& sheet) {
  std::string error;
  const std::optional<std::vector<SheetGlyph>> glyphs = ReadGlyphSheet(sheet, error);
  EXPECT_TRUE(glyphs) << error;
  return glyphs ? *glyphs : std::vector<SheetGlyph>{};
}

// Pixels are stored row by row. The reference is into the sheet's own vector, so it lasts only
// until that vector is resized or replaced, and x and y must lie inside the sheet.
int& PixelAt(IndexedSheet& sheet, int x, int y) {
  return sheet.pixels[static_cast<std::size_t>(y * sheet.width + x)];
}

TEST(GlyphSheet, ReadsBackTheGlyphsItDrawsOffsetsAndBoxesKept) {
  const std::vector<SheetGlyph> glyphs = OddGlyphs();
  const DrawnSheet drawn = Drawn(glyphs, Ramp());
  // 16 * 6 = 96 cells, one for each byte from 32 to 127.
  EXPECT_EQ(drawn.sheet.width, 16 * drawn.cellWidth);
  EXPECT_EQ(drawn.sheet.height, 6 * drawn.cellHeight);
  ExpectSameGlyphs(Read(drawn.sheet), glyphs);
}

TEST(GlyphSheet, MakesTheCellsLargeEnoughForTheWidestAndTallestGlyph) {
  const DrawnSheet drawn = Drawn(OddGlyphs(), Ramp());
  // '_' reaches 8 - 8 + 40 pixels across, '`' 7 + 8 - 8 + 30 rows down; a gutter after each.
  EXPECT_EQ(drawn.cellWidth, 41);
  EXPECT_EQ(drawn.cellHeight, 7 + 30 + 1);
  // A small font still has room for the 8-letter label and the origin.
  const DrawnSheet small = Drawn({{'!', PictureOf(1, 1, {0}, 0, 0)}}, Ramp());
  // The glyph alone would need 8 + 1 + 1 = 10 columns, so here the label sets the width.
  EXPECT_EQ(small.cellWidth, 33);
  EXPECT_EQ(small.cellHeight, 7 + 8 + 1 + 1);
}

TEST(GlyphSheet, PutsEachGlyphAtItsByteWithItsBoxAtTheOriginLessItsOffsets) {
  const DrawnSheet drawn = Drawn({{'A', PictureOf(3, 2, {5, _, 6, _, 7, _}, 1, 2)}}, Ramp());
  const IndexedSheet& sheet = drawn.sheet;
  // 'A' is 65: column 1, row 2; its box starts at the origin (8, 7 + 8) less (1, 2).
  const int x = 1 * drawn.cellWidth + 8 - 1;
  // Byte 65 is 33 past the space: 33 / 16 = 2 for the row, and the remainder 1 is the column.
  const int y = 2 * drawn.cellHeight + 7 + 8 - 2;
  EXPECT_EQ(sheet.At(x, y), 5);
  EXPECT_EQ(sheet.At(x + 1, y), drawn.box);  // transparent inside the box
  EXPECT_EQ(sheet.At(x + 2, y), 6);
  EXPECT_EQ(sheet.At(x + 1, y + 1), 7);
  EXPECT_EQ(sheet.At(x + 2, y + 1), drawn.box);
  // The pixels just left, right and below the box must be background already. A box drawn one
  // pixel too large would come back as a larger glyph.
  EXPECT_EQ(sheet.At(x - 1, y), drawn.background);
  EXPECT_EQ(sheet.At(x + 3, y), drawn.background);
  EXPECT_EQ(sheet.At(x, y + 2), drawn.background);
  // The first two pixels tell the reader which colours are background and box. They lie in the
  // space's cell, where no glyph can cover them.
  EXPECT_EQ(sheet.At(0, 0), drawn.background);
  EXPECT_EQ(sheet.At(1, 0), drawn.box);
}

TEST(GlyphSheet, ChoosesTheLowestColoursNoGlyphUsesByColourNotIndex) {
  // Index 2 has index 0's colour, which a glyph uses; index 3 is the background's colour again.
  const gameview::Palette palette = Ramp({{2, {0, 0, 0}}, {3, {1, 1, 1}}});
  // The glyph takes colours 0 and 5. Index 1 is the first free one and becomes the background; 2
  // looks like 0 and 3 looks like 1, so the box gets 4. Comparing indices alone would give 2,
  // which a sheet saved as RGB could not tell from the glyph's black.
  const DrawnSheet drawn = Drawn({{'!', PictureOf(2, 1, {0, 5}, 0, 0)}}, palette);
  EXPECT_EQ(drawn.background, 1);
  EXPECT_EQ(drawn.box, 4);
}

TEST(GlyphSheet, RefusesAGlyphThatCannotSitInItsCell) {
  // The origin is 8 pixels in, so an offset of 9 would start the box at -1: left of the cell, or
  // up in the label strip. The valid '!' beside it shows that the error names the faulty glyph,
  // 'Z' being byte 90.
  for (const auto& [left, top] : {std::pair{9, 0}, {0, 9}}) {
    std::string error;
    EXPECT_FALSE(
        DrawGlyphSheet({{'!', PictureOf(1, 1, {0}, 0, 0)}, {'Z', PictureOf(1, 1, {0}, left, top)}},
                       Ramp(), error));
    EXPECT_NE(error.find("STCFN090"), std::string::npos) << error;
  }
}

TEST(GlyphSheet, TakesBoxColourAsTransparentAndTheBoundingRectangleAsTheBox) {
  const DrawnSheet drawn = Drawn({{'!', PictureOf(1, 1, {0}, 0, 0)}}, Ramp());
  IndexedSheet sheet = drawn.sheet;
  // Drawn into the empty cell of '#' (35: column 3, row 0): two pixels, a box-colour one
  // between them, and a pixel an editor saved with alpha 0.
  const int x = 3 * drawn.cellWidth;
  const int y = 0;
  // The origin is at row 7 + 8 = 15 of the cell, so these two rows, 14 and 15, are the one above
  // it and its own.
  PixelAt(sheet, x + 10, y + 7 + 7) = 40;
  PixelAt(sheet, x + 11, y + 7 + 7) = drawn.box;
  PixelAt(sheet, x + 12, y + 7 + 8) = 41;
  PixelAt(sheet, x + 10, y + 7 + 8) = IndexedSheet::kClear;
  const std::vector<SheetGlyph> glyphs = Read(sheet);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[1].byte, '#');
  // The marked pixels span columns 10 to 12 and rows 14 to 15, a box of 3 by 2. Its offsets are
  // the origin less its corner: 8 - 10 = -2 and 15 - 14 = 1. Box colour, background and kClear
  // inside it all read as transparent.
  ExpectSameGlyphs({glyphs[1]}, {{'#', PictureOf(3, 2, {40, _, _, _, _, 41}, -2, 1)}});
}

TEST(GlyphSheet, RefusesAGlyphThePictureFormatCannotHold) {
  // A column of 300 opaque rows would need a post starting at row 256.
  const DrawnSheet drawn =
      Drawn({{'!', PictureOf(1, 300, std::vector<int>(300, 3), 0, 0)}}, Ramp());
  // Drawing accepts this glyph, as the cell just grows to 7 + 8 + 300 + 1 rows. The limit belongs
  // to the picture format and is checked on reading.
  std::string error;
  EXPECT_FALSE(ReadGlyphSheet(drawn.sheet, error));
  EXPECT_EQ(error,
            "cell STCFN033 (column 1, row 0): a glyph of 1 by 300 pixels is more than the game's "
            "picture format holds");
}

// One way to spoil a good sheet and the exact message it must give.
struct SheetFault {
  const char* what;
  // Gets the drawn sheet as well, so that a fault can be placed by cell size or painted in the
  // sheet's own background or box colour.
  std::function<void(IndexedSheet& sheet, const DrawnSheet& drawn)> damage;
  std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SheetFault. Without it a failing case would be shown as raw bytes.
void PrintTo(const SheetFault& fault, std::ostream* out) {
  *out << fault.what;
}

class RefusedSheet : public testing::TestWithParam<SheetFault> {};

TEST_P(RefusedSheet, IsRefusedWithWhatIsWrong) {
  // Cells of 33 by 17 pixels: the sheet is 528 by 102.
  const DrawnSheet drawn = Drawn({{'!', PictureOf(1, 1, {0}, 0, 0)}}, Ramp());
  // The messages below hold pixel positions worked out from this cell size, so a changed size
  // stops the test here rather than failing every message.
  ASSERT_EQ(drawn.cellWidth, 33);
  ASSERT_EQ(drawn.cellHeight, 17);
  IndexedSheet sheet = drawn.sheet;
  GetParam().damage(sheet, drawn);
  std::string error;
  EXPECT_FALSE(ReadGlyphSheet(sheet, error));
  EXPECT_EQ(error, GetParam().message);
}

// Cuts the sheet to the size, keeping its top-left.
void Crop(IndexedSheet& sheet, int width, int height) {
  // Copied pixel by pixel because the row length changes: shortening the vector alone would shift
  // each row against the one above. The new size must not exceed the old.
  IndexedSheet cropped{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) cropped.pixels.push_back(sheet.At(x, y));
  }
  sheet = cropped;
}

// Each case passes the checks before its own. A width of 512, for instance, does divide by 16,
// giving cells of 32, so it reaches the check on cell size. The pixel at 5, 12 lies below the
// label strip and clear of the gutter, so only the rule on the space's cell can refuse it.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedSheet,
    testing::Values(
        SheetFault{"a width that does not divide by 16",
                   [](IndexedSheet& sheet, const DrawnSheet&) { Crop(sheet, 527, 102); },
                   "the sheet is 527 by 102 pixels, which is not 16 columns by 6 rows of equal "
                   "cells"},
        SheetFault{"a height that does not divide by 6",
                   [](IndexedSheet& sheet, const DrawnSheet&) { Crop(sheet, 528, 101); },
                   "the sheet is 528 by 101 pixels, which is not 16 columns by 6 rows of equal "
                   "cells"},
        SheetFault{"cells too small for the label",
                   [](IndexedSheet& sheet, const DrawnSheet&) { Crop(sheet, 512, 102); },
                   "the sheet's cells of 32 by 17 pixels are smaller than the 33 by 17 that the "
                   "label and the origin need"},
        SheetFault{"the box colour the background's",
                   [](IndexedSheet& sheet, const DrawnSheet& drawn) {
                     PixelAt(sheet, 1, 0) = drawn.background;
                   },
                   "the sheet's second pixel, the box colour, is its first, the background"},
        SheetFault{"a glyph pixel in the label strip",
                   [](IndexedSheet& sheet, const DrawnSheet& drawn) {
                     // x is 33 + 20 = 53 and y is 2 * 17 + 6 = 40, where 6 is the last of the
                     // strip's rows 0 to 6.
                     PixelAt(sheet, 1 * drawn.cellWidth + 20, 2 * drawn.cellHeight + 6) = 9;
                   },
                   "cell STCFN065 (column 1, row 2): the pixel at 53, 40 of the sheet lies in "
                   "the label strip"},
        SheetFault{"a pixel in the last column",
                   [](IndexedSheet& sheet, const DrawnSheet& drawn) {
                     // x is 15 * 33 + 32 = 527 and y is 5 * 17 + 10 = 95. Even the box colour,
                     // which reads as transparent elsewhere, is refused in the gutter.
                     PixelAt(sheet, 15 * drawn.cellWidth + 32, 5 * drawn.cellHeight + 10) =
                         drawn.box;
                   },
                   "cell STCFN127 (column 15, row 5): the pixel at 527, 95 of the sheet lies in "
                   "the cell's gutter, its last column or row"},
        SheetFault{"a pixel in the last row",
                   [](IndexedSheet& sheet, const DrawnSheet& drawn) {
                     // x is 4 * 33 = 132 and y is 3 * 17 + 16 = 67; the byte is 32 + 3 * 16 + 4 =
                     // 84.
                     PixelAt(sheet, 4 * drawn.cellWidth, 3 * drawn.cellHeight + 16) = 0;
                   },
                   "cell STCFN084 (column 4, row 3): the pixel at 132, 67 of the sheet lies in "
                   "the cell's gutter, its last column or row"},
        SheetFault{"a pixel drawn in the space's cell",
                   [](IndexedSheet& sheet, const DrawnSheet&) { PixelAt(sheet, 5, 12) = 0; },
                   "the space's cell (column 0, row 0): the pixel at 5, 12 of the sheet lies in "
                   "the space's cell, which has no lump"}));

}  // namespace
}  // namespace tools::tblfont
