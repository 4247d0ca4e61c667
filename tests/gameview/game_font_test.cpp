/*
 * Checks how a font is gathered from the WADs and how a character finds its glyph. Most tests
 * build small WADs in memory, stack them in load order, run LoadGameFont on the stack and look at
 * the glyphs, the height, the translation or the error text. The solid pictures differ in size and
 * colour, so a glyph taken from the wrong lump shows at once. The last two tests need no WAD: one
 * builds a GameFont straight from an array of glyphs, the other maps bytes to glyph indices and on
 * to lump names.
 */
#include "gameview/game_font.h"

#include <gtest/gtest.h>

#include "gameview/canvas.h"
#include "gameview/text_layout.h"
#include "model/game_targets.h"
#include "support/wad_builder.h"
#include "support/wad_stack.h"

namespace gameview {
namespace {

using support::SolidPictureBytes;
using support::StackOfWads;
using support::WadBuilder;

// A lump's number is its character's code: 033 is '!', 065 'A' and 095 '_'. Lump 032 lies just
// before the range and must be ignored, although its picture is valid.
TEST(LoadGameFont, TakesEveryGlyphThereByItsCharacterAndLeavesTheOthersOut) {
  const WadStack stack = StackOfWads({WadBuilder()
                                          .Lump("STCFN033", SolidPictureBytes(2, 6, 1))
                                          .Lump("STCFN065", SolidPictureBytes(5, 8, 2))
                                          .Lump("STCFN095", SolidPictureBytes(7, 3, 3))
                                          .Lump("STCFN096", SolidPictureBytes(9, 9, 4))
                                          .Lump("STCFN032", SolidPictureBytes(9, 9, 4))
                                          .Bytes()});
  std::string error;
  const std::optional<GameFont> font = LoadGameFont(stack, error);
  ASSERT_TRUE(font) << error;
  ASSERT_NE(font->Glyph('A'), nullptr);
  EXPECT_EQ(font->Glyph('A')->width, 5);
  // Column 4, row 7 is the last pixel of the 5 by 8 picture, so the whole of it was read.
  EXPECT_EQ(font->Glyph('A')->At(4, 7), 2);
  ASSERT_NE(font->Glyph('_'), nullptr);
  EXPECT_EQ(font->Glyph('_')->width, 7);
  EXPECT_EQ(font->Glyph('B'), nullptr);
  // Glyph does not fold case: 'a' finds nothing although 'A' is there. GlyphIndexOfByte, tested at
  // the end, does fold it.
  EXPECT_EQ(font->Glyph('a'), nullptr);
  // STCFN096 is kept apart: the DOS game never draws it, the ports whose font runs to 127 do.
  EXPECT_EQ(font->Glyph('`'), nullptr);
  ASSERT_NE(font->Backquote(), nullptr);
  EXPECT_EQ(font->Backquote()->width, 9);
  EXPECT_EQ(font->Glyph(' '), nullptr);
  EXPECT_EQ(font->Glyph(0xC9), nullptr);
  EXPECT_EQ(font->Height(), 6);  // the height of '!', not of the tallest glyph
}

// dsda-doom draws its HUD messages through the colour translation CRRED of its own WAD; every
// other target, and dsda-doom's other kinds of text, keep the glyphs' own colours.
TEST(LoadGameFont, KeepsTheTranslationAPortDrawsItsMessagesThrough) {
  // Reversing the indices makes a translated pixel plain to see: colour 40 becomes 255 - 40 = 215,
  // and no index maps to itself.
  std::string translation(256, '\0');
  for (int i = 0; i < 256; ++i)
    translation[static_cast<std::size_t>(i)] = static_cast<char>(255 - i);
  const WadStack stack = StackOfWads({WadBuilder()
                                          .Lump("STCFN033", SolidPictureBytes(4, 7, 1))
                                          .Lump("STCFN065", SolidPictureBytes(5, 7, 40))
                                          .Bytes(),
                                      WadBuilder(false).Lump("CRRED", translation).Bytes()});
  std::string error;
  const std::optional<GameFont> font = LoadGameFont(stack, error);
  ASSERT_TRUE(font) << error;
  ASSERT_NE(font->Translation("CRRED"), nullptr);
  EXPECT_EQ((*font->Translation("CRRED"))[40], 215);

  struct Case {
    const char* target;
    model::TextKind kind;
    int colour;  // of the glyph's pixel at the text's start
  };
  // The first case is the one that must change colour. The others vary the target or the kind of
  // text, so a translation applied too widely fails here.
  for (const Case& c : {Case{"dsda", model::TextKind::kHudMessage, 215},
                        Case{"woof", model::TextKind::kHudMessage, 40},
                        Case{"vanilla", model::TextKind::kHudMessage, 40},
                        Case{"dsda", model::TextKind::kLevelName, 40}}) {
    const model::GameTarget* target = model::FindGameTarget(c.target);
    ASSERT_NE(target, nullptr);
    const LaidOutText text = LayOutText(*target, c.kind, "A", *font);
    Canvas canvas;
    DrawText(text, *font, canvas);
    // The glyph is solid, so the pixel where the line starts already has its colour. The canvas
    // holds its pixels row by row, hence y times the width plus x.
    const LaidOutLine& line = text.lines.at(0);
    EXPECT_EQ(canvas.pixels[static_cast<std::size_t>(line.y * Canvas::kWidth + line.x)], c.colour)
        << c.target;
  }
}

// The font still loads without the lump, and the null pointer tells a caller to keep the glyphs'
// own colours.
TEST(LoadGameFont, HasNoTranslationWhereTheWadsLackIt) {
  const WadStack stack =
      StackOfWads({WadBuilder().Lump("STCFN033", SolidPictureBytes(4, 7, 1)).Bytes()});
  std::string error;
  const std::optional<GameFont> font = LoadGameFont(stack, error);
  ASSERT_TRUE(font) << error;
  EXPECT_EQ(font->Translation("CRRED"), nullptr);
}

// The second WAD's lump wins although its name is in lower case, so names match whatever their
// case. The height follows the glyph that won: 9, not the IWAD's 7.
TEST(LoadGameFont, TakesAPwadsGlyphOverTheIwads) {
  const WadStack stack =
      StackOfWads({WadBuilder().Lump("STCFN033", SolidPictureBytes(4, 7, 1)).Bytes(),
                   WadBuilder(false).Lump("stcfn033", SolidPictureBytes(3, 9, 5)).Bytes()});
  std::string error;
  const std::optional<GameFont> font = LoadGameFont(stack, error);
  ASSERT_TRUE(font) << error;
  EXPECT_EQ(font->Glyph('!')->At(0, 0), 5);
  EXPECT_EQ(font->Height(), 9);
  EXPECT_EQ(font->Backquote(), nullptr);
}

// One damaged lump refuses the whole font, even with a good '!' beside it. Columns count from 0,
// so the last of three is column 2 in the message.
TEST(LoadGameFont, NamesTheLumpThatIsNoPicture) {
  std::string glyph = SolidPictureBytes(3, 4, 1);
  glyph.resize(glyph.size() - 1);  // the last column loses its end mark
  const WadStack stack = StackOfWads(
      {WadBuilder().Lump("STCFN033", SolidPictureBytes(3, 4, 1)).Lump("STCFN066", glyph).Bytes()});
  std::string error;
  EXPECT_FALSE(LoadGameFont(stack, error));
  EXPECT_EQ(error,
            "the font's lump STCFN066 is no picture: column 2 runs past the end of the picture's "
            "bytes without its end mark");
}

// The WAD itself is well formed and holds a lump, so the refusal comes from the missing glyphs and
// not from reading the WAD.
TEST(LoadGameFont, RefusesWadsWithoutAnyOfTheFont) {
  const WadStack stack =
      StackOfWads({WadBuilder().Lump("PLAYPAL", std::string(768, '\0')).Bytes()});
  std::string error;
  EXPECT_FALSE(LoadGameFont(stack, error));
  EXPECT_EQ(error, "the WADs hold none of the font's lumps STCFN033 to STCFN095");
}

// Slot 1 is the character after '!', the double quote. Its height of 5 must not stand in for the
// missing first glyph's, so the font's height is 0.
TEST(GameFont, HasNoHeightWithoutItsFirstGlyph) {
  std::array<std::optional<Picture>, GameFont::kCount> glyphs;
  glyphs[1] = Picture{2, 5, 0, 0, std::vector<int>(10, 1)};
  const GameFont font(glyphs);
  EXPECT_EQ(font.Height(), 0);
  EXPECT_EQ(font.Glyph('"')->height, 5);
  EXPECT_EQ(font.Glyph('!'), nullptr);
}

// Lower case shares the capitals' glyphs: 'a' gives 65 - 33 = 32, as 'A' does. The backquote gives
// 96 - 33 = 63, one past '_', the last glyph of the main range. A space has no glyph, nor has a
// byte from '{' on.
TEST(GlyphIndexOfByte, GivesTheGlyphTheGameDrawsAByteWith) {
  const std::vector<std::pair<unsigned char, std::optional<int>>> cases = {{'!', 0},
                                                                           {'A', 'A' - '!'},
                                                                           {'a', 'A' - '!'},
                                                                           {'z', 'Z' - '!'},
                                                                           {'_', '_' - '!'},
                                                                           {'`', 63},
                                                                           {' ', std::nullopt},
                                                                           {'{', std::nullopt},
                                                                           {127, std::nullopt},
                                                                           {0xC0, std::nullopt},
                                                                           {'\n', std::nullopt}};
  for (const auto& [byte, index] : cases) {
    // The conversion to int prints the byte as a number, as some of these are control characters
    // or not ASCII.
    EXPECT_EQ(GlyphIndexOfByte(byte), index) << int{byte};
  }
  // The lump's number is the index plus 33, so 32 gives 065 and 63 gives 096.
  EXPECT_EQ(GlyphLumpName(*GlyphIndexOfByte('a')), "STCFN065");
  EXPECT_EQ(GlyphLumpName(*GlyphIndexOfByte('`')), "STCFN096");
}

}  // namespace
}  // namespace gameview
