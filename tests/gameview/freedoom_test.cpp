// The reader on Freedoom's own IWAD, where Debian's package is installed.
#include "support/freedoom.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "gameview/draw_picture.h"
#include "gameview/flat.h"
#include "gameview/game_font.h"
#include "gameview/palette.h"
#include "support/file_bytes.h"

namespace gameview {
namespace {

// Each test gets its own freshly read IWAD. A skip or a fatal failure in SetUp keeps the test's
// body from running, so the tests can take the WAD as loaded.
class Freedoom2 : public testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_FREEDOOM2();
    WadError error;
    std::optional<Wad> wad = ReadWad(support::ReadFileBytes(support::kFreedoom2Wad), error);
    ASSERT_TRUE(wad) << error.text;
    EXPECT_TRUE(wad->iwad);
    // The optional is dereferenced only after the ASSERT above has shown that it holds a WAD.
    stack_.Add(std::move(*wad));
  }
  WadStack stack_;
};

// The 63 glyphs are the whole range from character 33 to 95, so none is missing. The font's height
// is that of '!'.
TEST_F(Freedoom2, HasTheWholeFontSevenPixelsHigh) {
  std::string error;
  const std::optional<GameFont> font = LoadGameFont(stack_, error);
  ASSERT_TRUE(font) << error;
  int present = 0;
  for (int c = GameFont::kFirst; c <= GameFont::kLast; ++c) {
    const Picture* glyph = font->Glyph(static_cast<unsigned char>(c));
    // A missing glyph is left to the count below, which fails without a null pointer being
    // followed.
    if (glyph == nullptr) continue;
    ++present;
    EXPECT_EQ(glyph->pixels.size(), static_cast<std::size_t>(glyph->width * glyph->height));
  }
  EXPECT_EQ(present, 63);
  EXPECT_EQ(font->Height(), 7);
  EXPECT_EQ(font->Glyph('!')->width, 4);
  EXPECT_EQ(font->Glyph('A')->width, 9);
}

// Index 255 is the last colour, so it also shows that the three-byte entries stay in step to the
// end.
TEST_F(Freedoom2, HasTheGamesPaletteZero) {
  std::string error;
  const std::optional<Palette> palette = LoadPalette(stack_, error);
  ASSERT_TRUE(palette) << error;
  EXPECT_EQ(palette->colours[0], (Rgb{0, 0, 0}));
  EXPECT_EQ(palette->colours[4], (Rgb{255, 255, 255}));
  EXPECT_EQ(palette->colours[176], (Rgb{255, 0, 0}));
  EXPECT_EQ(palette->colours[255], (Rgb{167, 107, 107}));
}

// EXPECT rather than ASSERT lets one run name each flat that fails to load.
TEST_F(Freedoom2, HasTheFinalesFlats) {
  for (const char* name : {"SLIME16", "RROCK14", "RROCK07", "RROCK17", "RROCK13", "RROCK19",
                           "FLOOR4_8", "SFLR6_1", "MFLR8_4", "MFLR8_3"}) {
    std::string error;
    const std::optional<Flat> flat = LoadFlat(stack_, name, error);
    EXPECT_TRUE(flat) << name << ": " << error;
  }
}

}  // namespace
}  // namespace gameview
