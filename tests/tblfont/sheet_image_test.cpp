/*
 * Checks the step between PNG pictures and indexed sheets in both directions. An RGB picture is
 * matched to the nearest palette colour, while an indexed one keeps its indices untouched.
 * TiedPalette repeats colours on purpose, so that the two paths give different answers.
 */
#include "tools/tblfont/sheet_image.h"

#include <gtest/gtest.h>

namespace tools::tblfont {
namespace {

gameview::Palette TiedPalette() {
  gameview::Palette palette;
  for (int i = 0; i < gameview::Palette::kColours; ++i) {
    // Only red varies, so the distance between two entries is simply the difference of their reds.
    palette.colours[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i), 0, 0};
  }
  // 200 and 100 repeat 7's and 9's colours, 52 and 0 repeat 20's; 50 is black.
  palette.colours[200] = {7, 0, 0};
  palette.colours[100] = {9, 0, 0};
  palette.colours[50] = {0, 0, 0};
  // This repeat lies below its twin and 200 lies above its own, so neither "first found" nor "last
  // found" is right by chance: 20 must give 0, but 7 must give 7.
  palette.colours[0] = {20, 0, 0};
  palette.colours[52] = {20, 0, 0};
  return palette;
}

TEST(NearestPaletteIndex, TakesTheNearestColourAndTheLowestIndexOnATie) {
  const gameview::Palette palette = TiedPalette();
  struct Case {
    gameview::Rgb colour;
    int index;
  };
  // For 254,0,3 the squared distance is 9 to index 254 and 1 + 9 = 10 to 255. The last case ties
  // without an exact match: 0, 20 and 52 are all 1 away.
  for (const Case& c : {Case{{7, 0, 0}, 7}, Case{{9, 0, 0}, 9}, Case{{20, 0, 0}, 0},
                        Case{{0, 0, 0}, 50}, Case{{255, 0, 0}, 255}, Case{{254, 0, 3}, 254},
                        Case{{10, 0, 0}, 10}, Case{{8, 1, 1}, 8}, Case{{20, 1, 0}, 0}}) {
    EXPECT_EQ(NearestPaletteIndex(palette, c.colour.red, c.colour.green, c.colour.blue), c.index)
        << int{c.colour.red} << "," << int{c.colour.green} << "," << int{c.colour.blue};
  }
}

TEST(SheetOfPng, MapsRgbOntoThePaletteAndAlphaZeroToClear) {
  png::PngImage image;
  image.width = 3;
  image.height = 1;
  // Alpha 128 still counts as a colour: only 0 makes a pixel clear.
  image.rgba = {7, 0, 0, 255, 20, 0, 0, 128, 90, 90, 90, 0};
  const IndexedSheet sheet = SheetOfPng(image, TiedPalette());
  EXPECT_EQ(sheet.width, 3);
  EXPECT_EQ(sheet.height, 1);
  EXPECT_EQ(sheet.pixels, (std::vector<int>{7, 0, IndexedSheet::kClear}));
}

TEST(SheetOfPng, KeepsAnIndexedPicturesIndicesWhateverItsPalette) {
  png::PngImage image;
  image.width = 2;
  image.height = 2;
  image.indexed = true;
  // With every entry the same colour, matching by colour would collapse all the indices into one.
  image.palette = std::vector<png::Rgb>(256, png::Rgb{1, 2, 3});
  image.paletteAlpha = std::vector<std::uint8_t>(256, 255);
  image.paletteAlpha[17] = 0;
  image.indices = {200, 17, 0, 255};
  EXPECT_EQ(SheetOfPng(image, TiedPalette()).pixels,
            (std::vector<int>{200, IndexedSheet::kClear, 0, 255}));
}

TEST(SheetPngBytes, WritesAnIndexedPngThatReadsBackIndexForIndex) {
  IndexedSheet sheet{4, 2, {0, 1, 200, 255, 7, 7, 128, 9}};
  const gameview::Palette palette = TiedPalette();
  std::string error;
  const std::optional<png::PngImage> image = png::ReadPng(SheetPngBytes(sheet, palette), error);
  ASSERT_TRUE(image) << error;
  ASSERT_TRUE(image->indexed);
  // 200 and 7 share a colour here, so they stay apart only if indices are written, not colours.
  EXPECT_EQ(std::vector<int>(image->indices.begin(), image->indices.end()), sheet.pixels);
  ASSERT_EQ(image->palette.size(), 256u);
  EXPECT_EQ(image->palette[200].red, 7);
  // kClear is no palette index, so such a sheet cannot be written and gives no bytes.
  EXPECT_TRUE(SheetPngBytes(IndexedSheet{1, 1, {IndexedSheet::kClear}}, palette).empty());
}

}  // namespace
}  // namespace tools::tblfont
