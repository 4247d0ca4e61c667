#include "screen/glyphs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/character_map.h"
#include "model/cp437.h"
#include "screen_fixture.h"

namespace screen::testing {
namespace {

// The codes the cheat texts use for keys, by the key's name.
const std::map<int, const char*> kKeyCodes = {
    {135, "BACKSPACE"}, {156, "CTRL"}, {169, "SHIFT"}, {183, "ALT"},   {198, "HOME"},
    {199, "UP"},        {200, "PGUP"}, {202, "LEFT"},  {204, "RIGHT"}, {206, "END"},
    {207, "DOWN"},      {208, "PGDN"}, {209, "INS"},   {210, "DEL"},
};

constexpr std::uint8_t kShade = 177;

// What the user sees for a code once the terminal draws the cell.
char32_t Seen(int code) {
  return model::Cp437Glyph(ShownCharacter(static_cast<unsigned char>(code)));
}

TEST(Glyphs, PrintAreaWritesTextAsItselfAndEveryOtherCodeAsItsGlyph) {
  ScreenFixture f;
  std::string all;
  for (int code = 0; code < 256; ++code) all.push_back(static_cast<char>(code));
  f.drawing.PrintArea(all, 11, 3, 26, 18, 14, 1);
  for (int code = 0; code < 256; ++code) {
    const Cell cell = f.machine.screen.At(11 + code % 16, 3 + code / 16);
    const bool text = code >= 32 && code <= 126;
    EXPECT_EQ(cell.character, text ? code : GlyphFor(static_cast<unsigned char>(code)))
        << "code " << code;
    EXPECT_EQ(cell.attribute, MakeAttribute(14, 1)) << "code " << code;
  }
}

TEST(Glyphs, ArrowKeysShowAsArrowsPointingTheirWay) {
  EXPECT_EQ(Seen(199), U'↑');
  EXPECT_EQ(Seen(207), U'↓');
  EXPECT_EQ(Seen(202), U'←');
  EXPECT_EQ(Seen(204), U'→');
  // HOME and END point to the start and the end, PGUP and PGDN are the two halves of one sign.
  EXPECT_EQ(Seen(198), U'«');
  EXPECT_EQ(Seen(206), U'»');
  EXPECT_EQ(Seen(200), U'⌠');
  EXPECT_EQ(Seen(208), U'⌡');
}

TEST(Glyphs, EveryKeyHasAGlyphOfItsOwnThatIsNoText) {
  std::map<std::uint8_t, const char*> keyOfGlyph;
  for (const auto& [code, name] : kKeyCodes) {
    const std::uint8_t glyph = GlyphFor(static_cast<unsigned char>(code));
    EXPECT_NE(glyph, kShade) << name;
    EXPECT_FALSE(glyph >= 32 && glyph <= 126) << name << " would read as a typed character";
    const auto [it, added] = keyOfGlyph.emplace(glyph, name);
    EXPECT_TRUE(added) << name << " looks like " << it->second;
  }
}

TEST(Glyphs, ControlCodesOfTheTextsShowApartFromTheFill) {
  // The stop bytes of a cheat tail, the tab and the backspace code stand out from the shade of
  // the zero fill; the backspace code looks like the BACKSPACE key.
  for (int code : {1, 8, 9, 10, 255}) {
    EXPECT_NE(GlyphFor(static_cast<unsigned char>(code)), kShade) << code;
  }
  EXPECT_NE(GlyphFor(1), GlyphFor(255));
  EXPECT_EQ(Seen(255), U'█');
  EXPECT_EQ(GlyphFor(8), GlyphFor(135));
}

TEST(Glyphs, CodesWithoutAMeaningShowAsTheShade) {
  // The arrow pictures' own codes (24 to 27) included: they must not pose as the arrow keys.
  const std::set<int> meaningful = {1, 8, 9, 10, 255};
  for (int code = 0; code < 256; ++code) {
    if ((code >= 32 && code <= 126) || kKeyCodes.count(code) || meaningful.count(code)) continue;
    EXPECT_EQ(ShownCharacter(static_cast<unsigned char>(code)), kShade) << code;
  }
}

TEST(ShownCell, UnderTheDefaultMapEveryByteShowsAsBeforeMaps) {
  const model::CharacterMap& map = model::CharacterMap::Default();
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<unsigned char>(code);
    EXPECT_EQ(ShownCell(byte, map), platform::DisplayCharacter{ShownCharacter(byte)})
        << "code " << code;
  }
}

TEST(ShownCell, TextBytesShowAsTheMapsCharacterAndOtherBytesAsTheirGlyph) {
  const model::CharacterMap& ru = *model::CharacterMap::BuiltIn("ru-keyboard");
  std::string error;
  // A map that redraws "a" as a letter code page 437 has under another byte.
  const std::optional<model::CharacterMap> accented =
      model::CharacterMap::FromMappingFile("accented", "0x61\t0x00E4\n0xC7\t0x0416\n", error);
  ASSERT_TRUE(accented) << error;
  struct Case {
    const model::CharacterMap& map;
    unsigned char byte;
    platform::DisplayCharacter shown;
  };
  const Case cases[] = {
      {ru, 'f', {platform::kForeignStandIn, U'а'}},
      {ru, 'F', {platform::kForeignStandIn, U'А'}},
      {ru, '<', {','}},
      {ru, '5', {'5'}},
      // ru-keyboard lists no character for the quotation mark's byte.
      {ru, '"', {kShade}},
      // Bytes outside 32 to 126 keep their glyphs whatever the map lists for them.
      {ru, 199, {GlyphFor(199)}},
      {ru, 10, {GlyphFor(10)}},
      {*accented, 'a', {132}},
      {*accented, 'b', {kShade}},
      {*accented, 0xC7, {GlyphFor(0xC7)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownCell(c.byte, c.map), c.shown) << c.map.Name() << " byte " << int{c.byte};
  }
}

// In a text the game formats, the directives sprintf reads show as themselves under any map;
// anywhere else every byte shows through the map.
TEST(ShownCells, ShowAFormattedTextsDirectivesAsThemselves) {
  const model::CharacterMap& ru = *model::CharacterMap::BuiltIn("ru-keyboard");
  const auto shown = [&](std::string_view bytes) {
    std::u32string text;
    for (const platform::DisplayCharacter& cell : ShownCells(bytes, ru)) {
      text.push_back(cell.unicode != 0 ? cell.unicode : cell.byte);
    }
    return text;
  };
  EXPECT_EQ(shown("buhe %s?"), U"игру %s?");
  EXPECT_EQ(shown("%d b %s"), U"%d и %s");
  // "100% sure" is no format of the game's: its "% s" is letters.
  EXPECT_EQ(shown("100% s"), U"100% ы");
  // Only the visible text decides: a directive past the stop byte makes no format.
  EXPECT_EQ(shown(std::string("s %d\0%", 6)), U"ы %d" + std::u32string(1, GlyphFor(0)) + U"%");
  EXPECT_EQ(shown(std::string("s\0%d", 4)), U"ы" + std::u32string(1, GlyphFor(0)) + U"%в");
}

}  // namespace
}  // namespace screen::testing
