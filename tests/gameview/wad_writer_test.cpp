/*
 * Checks the PWAD writer from two sides: its output is read back with ReadWad and compared lump by
 * lump, and its raw bytes are compared with offsets worked out by hand. The second check catches a
 * layout mistake that writer and reader might share.
 */
#include "gameview/wad_writer.h"

#include <gtest/gtest.h>

#include "gameview/wad_bytes.h"

namespace gameview {
namespace {

TEST(PwadBytes, ReadsBackAsAPwadOfTheSameLumpsInOrder) {
  // The list holds a NUL inside a lump, kept by the explicit length 7, an empty lump and a
  // repeated name; none may be cut, dropped or merged.
  const std::vector<WadLump> lumps = {
      {"STCFN065", std::string("A\0glyph", 7)}, {"F_START", ""}, {"STCFN065", "again"}, {"X", "x"}};
  const std::string bytes = PwadBytes(lumps);
  WadError error;
  const std::optional<Wad> wad = ReadWad(bytes, error);
  ASSERT_TRUE(wad) << error.text;
  EXPECT_FALSE(wad->iwad);
  ASSERT_EQ(wad->lumps.size(), lumps.size());
  for (std::size_t i = 0; i < lumps.size(); ++i) {
    EXPECT_EQ(wad->lumps[i].name, lumps[i].name) << i;
    EXPECT_EQ(wad->lumps[i].bytes, lumps[i].bytes) << i;
  }
}

TEST(PwadBytes, LaysOutHeaderLumpsThenDirectory) {
  const std::string bytes = PwadBytes({{"AB", "xyz"}, {"LONGNAME9", "q"}});
  EXPECT_EQ(bytes.substr(0, 4), "PWAD");
  EXPECT_EQ(LittleInt32(bytes, 4), 2);
  EXPECT_EQ(LittleInt32(bytes, 8), 12 + 4);
  EXPECT_EQ(bytes.substr(12, 4), "xyzq");
  EXPECT_EQ(bytes.size(), 12u + 4 + 2 * 16);
  EXPECT_EQ(LittleInt32(bytes, 16), 12);
  EXPECT_EQ(LittleInt32(bytes, 20), 3);
  EXPECT_EQ(bytes.substr(24, 8), std::string("AB\0\0\0\0\0\0", 8));
  // The second entry starts at 16 + 16 = 32, and its lump at 12 + 3 = 15.
  EXPECT_EQ(LittleInt32(bytes, 32), 15);
  EXPECT_EQ(LittleInt32(bytes, 36), 1);
  EXPECT_EQ(bytes.substr(40, 8), "LONGNAME");  // cut to the 8 bytes the game reads
}

TEST(PwadBytes, AnEmptyListIsAnEmptyPwad) {
  WadError error;
  const std::optional<Wad> wad = ReadWad(PwadBytes({}), error);
  ASSERT_TRUE(wad) << error.text;
  EXPECT_TRUE(wad->lumps.empty());
  EXPECT_EQ(PwadBytes({}).size(), 12u);
}

}  // namespace
}  // namespace gameview
