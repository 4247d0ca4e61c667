/*
 * Checks the code page 437 table in both directions. Cp437Glyph must give every byte a printable
 * character, while Cp437FromUnicode goes back only for bytes from 128 up and answers -1 for the
 * rest.
 */
#include "model/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace model {
namespace {

// Covers the controls below space, and DEL with the block up to 0x9F.
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

TEST(Cp437, EveryByteHasAPrintableGlyph) {
  std::set<char32_t> seen;
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = Cp437Glyph(static_cast<std::uint8_t>(byte));
    EXPECT_FALSE(IsControl(glyph)) << "byte " << byte;
    // Surrogates are halves of UTF-16 pairs, not characters.
    EXPECT_FALSE(glyph >= 0xD800 && glyph <= 0xDFFF) << "byte " << byte;
    // Byte 0 shows as a space, as byte 32 does, so it is left out of the search for repeats.
    if (byte != 0) {
      EXPECT_TRUE(seen.insert(glyph).second) << "byte " << byte << " repeats a glyph";
    }
  }
  EXPECT_EQ(Cp437Glyph(0), U' ');
}

TEST(Cp437, SpotGlyphs) {
  const std::pair<int, char32_t> spots[] = {
      {1, U'☺'},   {3, U'♥'},   {10, U'◙'},  {24, U'↑'},  {25, U'↓'},  {26, U'→'},      {27, U'←'},
      {65, U'A'},  {127, U'⌂'}, {128, U'Ç'}, {135, U'ç'}, {156, U'£'}, {177, U'▒'},     {179, U'│'},
      {191, U'┐'}, {192, U'└'}, {196, U'─'}, {205, U'═'}, {217, U'┘'}, {218, U'┌'},     {219, U'█'},
      {220, U'▄'}, {225, U'ß'}, {241, U'±'}, {243, U'≤'}, {254, U'■'}, {255, U'\u00A0'}};
  for (const auto& [byte, glyph] : spots) {
    EXPECT_EQ(Cp437Glyph(static_cast<std::uint8_t>(byte)), glyph) << "byte " << byte;
  }
}

TEST(Cp437, HighGlyphsMapBackToTheirByte) {
  for (int byte = 128; byte < 256; ++byte) {
    EXPECT_EQ(Cp437FromUnicode(Cp437Glyph(static_cast<std::uint8_t>(byte))), byte);
  }
  EXPECT_EQ(Cp437FromUnicode(U'€'), -1);
  EXPECT_EQ(Cp437FromUnicode(U'A'), -1);  // ASCII arrives as itself, not through the table
  EXPECT_EQ(Cp437FromUnicode(U'☺'), -1);  // shares its code with Ctrl+A
}

}  // namespace
}  // namespace model
