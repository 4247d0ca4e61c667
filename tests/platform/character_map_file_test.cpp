/*
 * Checks that a character map can come from a built-in name or from a mapping file the test writes
 * first. CharacterMapNamed answers with an optional and KeptCharacterMap with a pointer, empty or
 * null on failure, and both put the reason into the caller's error text. The maps are then probed
 * in both directions, byte to character and back.
 */
#include "platform/character_map_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using model::CharacterMap;

TEST(CharacterMapNamed, TakesABuiltInNameOrAFile) {
  support::TempDir dir;
  std::ofstream(dir.File("CP866.TXT")) << "0x80\t0x0410\n0x20\t0x0020\n";
  std::ofstream(dir.File("bad.txt")) << "0x41\n0x4\t0xZZ\n";
  std::string error;
  const std::optional<CharacterMap> fromFile = CharacterMapNamed(dir.File("CP866.TXT"), error);
  ASSERT_TRUE(fromFile) << error;
  EXPECT_EQ(fromFile->Name(), "CP866.TXT");
  EXPECT_EQ(fromFile->CharacterOf(0x80), U'А');
  EXPECT_EQ(CharacterMapNamed("ru-keyboard", error)->Name(), "ru-keyboard");

  EXPECT_FALSE(CharacterMapNamed(dir.File("bad.txt"), error));
  EXPECT_EQ(error, "the character map " + dir.File("bad.txt") +
                       " is not a mapping file: line 2: the character column holds 0xZZ, not a "
                       "Unicode code point such as 0x0424");
  EXPECT_FALSE(CharacterMapNamed(dir.File("none.txt"), error));
  EXPECT_EQ(error, "no character map " + dir.File("none.txt") +
                       ": no built-in map has that name (cp437, ascii, ru-keyboard) and no file "
                       "either");
  const CharacterMap* kept = KeptCharacterMap(dir.File("CP866.TXT"), error);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->ByteOf(U'А'), 0x80);
  // Comparing addresses shows that cp437 yields the one default map, not an equal copy.
  EXPECT_EQ(KeptCharacterMap("cp437", error), &CharacterMap::Default());
}

TEST(CharacterMapNamed, ReadsAFileThatExtendsABuiltInMap) {
  support::TempDir dir;
  // With the CRLF line ends and the byte order mark an editor on Windows may save.
  std::ofstream(dir.File("de.map"), std::ios::binary)
      << "\xEF\xBB\xBF# extends cp437\r\n0x5E\t0x00FC\r\n";
  std::ofstream(dir.File("typo.map"), std::ios::binary) << "# extends cp473\n0x5E\t0x00FC\n";
  std::string error;
  const CharacterMap* map = KeptCharacterMap(dir.File("de.map"), error);
  ASSERT_NE(map, nullptr) << error;
  EXPECT_EQ(map->ByteOf(U'ü'), 0x5E);
  EXPECT_EQ(map->ByteOf(U'A'), 'A');
  EXPECT_EQ(map->CharacterOf(0x5E), U'ü');
  // The file gave 0x5E, the byte of '^' in cp437, to U+00FC, so '^' has no byte left, while 'A'
  // still comes from the base map.
  EXPECT_EQ(map->ByteOf(U'^'), std::nullopt);

  EXPECT_EQ(KeptCharacterMap(dir.File("typo.map"), error), nullptr);
  EXPECT_EQ(error, "the character map " + dir.File("typo.map") +
                       " is not a mapping file: line 1: it extends cp473, but no built-in map has "
                       "that name (cp437, ascii, ru-keyboard)");
}

}  // namespace
}  // namespace platform
