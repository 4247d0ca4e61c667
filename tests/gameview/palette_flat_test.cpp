/*
 * Loads palettes and flats from WADs built in memory. The contents follow simple formulas, so an
 * expected value can be worked out from its position, and each flat carries a seed that tells
 * which lump it came from. The failing cases are one byte short of the needed size or lack the
 * lump's name, and the error text is compared in full. A loader reports failure by an empty
 * optional and fills the error string passed to it.
 */
#include <gtest/gtest.h>

#include "gameview/flat.h"
#include "gameview/palette.h"
#include "support/wad_builder.h"
#include "support/wad_stack.h"

namespace gameview {
namespace {

using support::StackOfWads;
using support::WadBuilder;

// Two palettes: the first's colour i is (i, 255 - i, i / 2), the second all 0xEE.
std::string TwoPalettes() {
  // Three bytes for each of 256 colours make 768 bytes a palette. The uniform second palette would
  // show at once if it were read instead of the first.
  std::string bytes;
  for (int i = 0; i < 256; ++i) {
    bytes += static_cast<char>(i);
    bytes += static_cast<char>(255 - i);
    bytes += static_cast<char>(i / 2);
  }
  return bytes + std::string(768, '\xEE');
}

TEST(LoadPalette, TakesTheFirstPaletteOfPlaypal) {
  std::string error;
  const std::optional<Palette> palette =
      LoadPalette(StackOfWads({WadBuilder().Lump("PLAYPAL", TwoPalettes()).Bytes()}), error);
  ASSERT_TRUE(palette) << error;
  EXPECT_EQ(palette->colours[0], (Rgb{0, 255, 0}));
  // Channels above 127 must come back unsigned: colour 200 is (200, 255 - 200, 200 / 2).
  EXPECT_EQ(palette->colours[200], (Rgb{200, 55, 100}));
  EXPECT_EQ(palette->colours[255], (Rgb{255, 0, 127}));
}

TEST(LoadPalette, RefusesAMissingOrShortPlaypal) {
  std::string error;
  // The lump is long enough to be a palette, so only its name can make the load fail.
  EXPECT_FALSE(
      LoadPalette(StackOfWads({WadBuilder().Lump("COLORMAP", TwoPalettes()).Bytes()}), error));
  EXPECT_EQ(error, "the WADs have no palette (lump PLAYPAL)");
  EXPECT_FALSE(LoadPalette(
      StackOfWads({WadBuilder().Lump("PLAYPAL", TwoPalettes().substr(0, 767)).Bytes()}), error));
  EXPECT_EQ(error, "the palette lump PLAYPAL is 767 bytes long, shorter than one palette's 768");
}

// A flat whose pixel (x, y) is x + 64 * (y % 2) + seed.
std::string FlatBytes(int seed) {
  std::string bytes;
  for (int y = 0; y < 64; ++y) {
    // Rows alternate between two ranges so that a wrong row shows. The largest value is 63 + 64 +
    // 3 = 130, which fits a byte but is negative as a signed char.
    for (int x = 0; x < 64; ++x) bytes += static_cast<char>(x + 64 * (y % 2) + seed);
  }
  return bytes;
}

TEST(LoadFlat, FindsAFlatByNameWhereverItStandsAndThePwadsFirst) {
  // SLIME16 is in both WADs and the PWAD's must win. RROCK14 stands after the end marker and is
  // longer than a flat, so neither its place nor the extra bytes may matter.
  const WadStack stack = StackOfWads({
      WadBuilder()
          .Lump("F_START", "")
          .Lump("FLOOR4_8", FlatBytes(0))
          .Lump("SLIME16", FlatBytes(1))
          .Lump("F_END", "")
          .Bytes(),
      WadBuilder(false)
          .Lump("FF_START", "")
          .Lump("SLIME16", FlatBytes(2))
          .Lump("FF_END", "")
          .Lump("RROCK14", FlatBytes(3) + "and more")
          .Bytes(),
  });
  std::string error;
  // The name slime16 is asked for in lower case although the lumps are upper case.
  for (const auto& [name, seed] : {std::pair{"FLOOR4_8", 0}, {"slime16", 2}, {"RROCK14", 3}}) {
    const std::optional<Flat> flat = LoadFlat(stack, name, error);
    ASSERT_TRUE(flat) << name << ": " << error;
    EXPECT_EQ(flat->At(0, 0), seed) << name;
    EXPECT_EQ(flat->At(63, 1), 127 + seed) << name;
    // Row 62 is even, so the 64 is not added.
    EXPECT_EQ(flat->At(5, 62), 5 + seed) << name;
  }
}

TEST(LoadFlat, RefusesAMissingOrShortFlat) {
  // Dropping the first byte leaves 4095 of the 4096.
  const WadStack stack =
      StackOfWads({WadBuilder().Lump("FLOOR4_8", FlatBytes(0).substr(1)).Bytes()});
  std::string error;
  EXPECT_FALSE(LoadFlat(stack, "FLOOR4_8", error));
  EXPECT_EQ(error, "the flat FLOOR4_8 is 4095 bytes long, shorter than a flat's 4096");
  EXPECT_FALSE(LoadFlat(stack, "RROCK19", error));
  EXPECT_EQ(error, "the WADs have no flat RROCK19");
}

}  // namespace
}  // namespace gameview
