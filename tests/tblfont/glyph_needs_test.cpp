/*
 * Builds drawn texts by hand and WADs in memory, then checks which font glyphs the texts need,
 * which of them the WADs hold and which bytes have no glyph. Text and WadsWith make the two inputs
 * of NeedsOf, and NeedsListing turns its result into the lines compared here.
 */
#include "tools/tblfont/glyph_needs.h"

#include <gtest/gtest.h>

#include "gameview/wad_writer.h"

namespace tools::tblfont {
namespace {

// Every lump holds the single byte "x", so these tests can depend on lump names alone, not on
// pictures.
gameview::WadStack WadsWith(const std::vector<std::string>& lumps) {
  std::vector<gameview::WadLump> wadLumps;
  for (const std::string& name : lumps) wadLumps.push_back({name, "x"});
  gameview::WadError error;
  gameview::WadStack stack;
  stack.Add(*gameview::ReadWad(gameview::PwadBytes(wadLumps), error));
  return stack;
}

// The text's bytes, each standing for the character given (none for 0).
DrawnText Text(std::string_view bytes, std::u32string_view characters) {
  DrawnText text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A 0 inside the characters counts as none too, which is how 0xC8 below gets no character.
    const char32_t character = i < characters.size() ? characters[i] : 0;
    text.push_back({static_cast<unsigned char>(bytes[i]),
                    character ? std::optional<char32_t>(character) : std::nullopt});
  }
  return text;
}

TEST(NeedsOf, NamesEachGlyphOnceWithTheCharactersDrawnWithIt) {
  // As under a keyboard map: "F" is Ф, "f" ф, "D" В; the backquote ё; "{" and 0xC8 have no glyph.
  const std::vector<DrawnText> texts = {
      Text("Ff D\n", U"Фф В\n"),
      Text("fD`{\xC8!", std::u32string_view(U"фВё{\0!", 6)),
  };
  const GlyphNeeds needs = NeedsOf(texts, WadsWith({"STCFN070", "stcfn033"}));
  ASSERT_EQ(needs.glyphs.size(), 4u);
  EXPECT_EQ(needs.glyphs[0].index, 0);  // '!' first, in lump order
  EXPECT_TRUE(needs.glyphs[0].inWads);
  // An index is the byte less '!': 'D' is 68 - 33 = 35, listed below as STCFN068.
  EXPECT_EQ(needs.glyphs[1].index, 'D' - '!');
  EXPECT_FALSE(needs.glyphs[1].inWads);
  EXPECT_EQ(needs.glyphs[1].characters, std::vector<std::string>{"В"});
  EXPECT_EQ(needs.glyphs[2].index, 'F' - '!');
  EXPECT_TRUE(needs.glyphs[2].inWads);
  EXPECT_EQ(needs.glyphs[2].characters, (std::vector<std::string>{"Ф", "ф"}));
  EXPECT_EQ(needs.glyphs[3].index, '`' - '!');
  EXPECT_FALSE(needs.glyphs[3].inWads);
  EXPECT_EQ(needs.unshown, (std::vector<std::string>{"{", "\\xC8"}));
  EXPECT_TRUE(needs.Lacking());
  EXPECT_EQ(NeedsListing(needs),
            "STCFN033\thas\t!\n"
            "STCFN068\tlacks\tВ\n"
            "STCFN070\thas\tФ ф\n"
            "STCFN096\tlacks\tё\n"
            "-\tno glyph\t{ \\xC8\n");
}

TEST(NeedsOf, LacksNothingWhenTheWadsHoldEveryGlyph) {
  // Both cases of a letter share one glyph, and its characters keep the order drawn: "i" comes
  // before "I".
  const GlyphNeeds needs = NeedsOf({Text("Hi hI", U"Hi hI")}, WadsWith({"STCFN072", "STCFN073"}));
  EXPECT_FALSE(needs.Lacking());
  EXPECT_EQ(NeedsListing(needs), "STCFN072\thas\tH h\nSTCFN073\thas\ti I\n");
  EXPECT_FALSE(NeedsOf({}, WadsWith({})).Lacking());
}

}  // namespace
}  // namespace tools::tblfont
