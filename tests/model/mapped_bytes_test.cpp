/*
 * Checks how the bytes of an entry text get a role and a character under a character map.
 * ReadingOf folds the returned bytes into two parallel strings, one letter and one character per
 * byte, so that a case states its whole expectation as two literals. The tests go from texts
 * judged on their own, through texts whose caller says whether they are formats, to a lone byte
 * and the bare directive mask.
 */
#include "model/mapped_bytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/character_map.h"

namespace model {
namespace {

// The lookup is dereferenced unchecked, so the name must be that of a built-in map.
const CharacterMap& Map(const char* name) {
  return *CharacterMap::BuiltIn(name);
}

// A text written as one letter a byte: T a text byte, D a directive's, L the line break, C a
// control or high byte; and the characters they stand for ('?' for none).
struct Reading {
  std::string roles;
  std::u32string characters;
};

Reading ReadingOf(const std::vector<MappedByte>& mapped) {
  Reading reading;
  for (const MappedByte& byte : mapped) {
    switch (byte.role) {
      case ByteRole::kText:
        reading.roles += 'T';
        break;
      case ByteRole::kDirective:
        reading.roles += 'D';
        break;
      case ByteRole::kLineBreak:
        reading.roles += 'L';
        break;
      case ByteRole::kControlOrHigh:
        reading.roles += 'C';
        break;
    }
    // A mapped '?' and a byte without a character look the same in this string.
    reading.characters.push_back(byte.character.value_or(U'?'));
  }
  return reading;
}

TEST(MappedBytes, ReadEachByteOfAnEntryTextUnderTheMap) {
  std::string error;
  // Only "A" and byte 10 listed, byte 10 as a letter.
  const std::optional<CharacterMap> sparse =
      CharacterMap::FromMappingFile("sparse", "0x41\t0x0041\n0x0A\t0x0416\n", error);
  ASSERT_TRUE(sparse) << error;
  struct Case {
    const char* label;
    // Held by reference, so the sparse map must live as long as the cases; it is a local of the
    // same test.
    const CharacterMap& map;
    // A std::string with an explicit length keeps a zero byte inside the text: "s\0%d" with length
    // 4 is s, 0, % and d, read as TCTT.
    std::string bytes;
    std::string roles;
    std::u32string characters;
  };
  const Case cases[] = {
      {"text bytes through the map", Map("ru-keyboard"), "buhe", "TTTT", U"игру"},
      {"a formatted text's directives as themselves", Map("ru-keyboard"), "buhe %s?", "TTTTTDDT",
       U"игру %s?"},
      {"every directive of a format", Map("ru-keyboard"), "%d b %%", "DDTTTDD", U"%d и %%"},
      {"no format: its '%' and letters through the map", Map("ru-keyboard"), "100% s", "TTTTTT",
       U"100% ы"},
      {"a directive past the stop byte makes no format", Map("ru-keyboard"),
       std::string("s\0%d", 4), "TCTT", std::u32string(U"ы") + U'\0' + U"%в"},
      {"the visible text's format, nothing after its stop byte", Map("ru-keyboard"),
       std::string("s %d\1%s", 7), "TTDDCTT", U"ы %d\1%ы"},
      {"a text byte the map lists nothing for", Map("ru-keyboard"), "\"f\"", "TTT", U"?а?"},
      {"a high byte through the map", Map("cp437"), "caf\x82", "TTTC", U"café"},
      {"a high byte the map lacks", Map("ascii"), "a\xC8", "TC", U"a?"},
      {"control codes through the map", Map("cp437"), "\t\x7F", "CC", U"\t\x7F"},
      {"the line break whatever the map lists", *sparse, "A\nB", "TLT", U"A\n?"},
  };
  for (const Case& c : cases) {
    const Reading reading = ReadingOf(MappedBytes(c.bytes, c.map));
    EXPECT_EQ(reading.roles, c.roles) << c.label;
    EXPECT_EQ(reading.characters, c.characters) << c.label;
  }
}

// A translation is read as its original: the caller says whether it is a format.
TEST(MappedBytes, TakeTheCallersWordForWhetherTheTextIsAFormat) {
  const CharacterMap& ru = Map("ru-keyboard");
  // Even in a format the last '%' starts no directive and stays text: two bytes of %s, then blank,
  // 5, 0 and %.
  EXPECT_EQ(ReadingOf(MappedBytes("%s 50%", ru, true)).roles, "DDTTTT");
  EXPECT_EQ(ReadingOf(MappedBytes("%s 50%", ru, true)).characters, U"%s 50%");
  // Told that this is no format, the reading sends the 's' of "%s" through the map, where it
  // becomes a letter.
  EXPECT_EQ(ReadingOf(MappedBytes("dsqnb %s", ru, false)).characters, U"выйти %ы");
  EXPECT_FALSE(IsFormattedText("%s 50%"));
  EXPECT_TRUE(IsFormattedText(std::string("%s\0%", 3)));
}

TEST(MappedBytes, OneByteApartFromAnyTextIsNeverADirective) {
  EXPECT_EQ(MappedByteOf('%', Map("ru-keyboard")).role, ByteRole::kText);
  EXPECT_EQ(MappedByteOf('s', Map("ru-keyboard")).character, U'ы');
  EXPECT_EQ(MappedByteOf('\n', Map("ascii")).role, ByteRole::kLineBreak);
  EXPECT_EQ(MappedByteOf(0xFF, Map("cp437")).role, ByteRole::kControlOrHigh);
}

TEST(DirectiveBytes, MarkAFormatsDirectivesInEntryBytesAndUtf8Alike) {
  const std::string utf8 = "выйти %s";  // ten bytes of Cyrillic, a blank, then the directive
  std::vector<bool> expected(utf8.size(), false);
  // Counted from the end because each Cyrillic letter takes two bytes: 10 + 1 + 2 makes 13, so
  // bytes 11 and 12 are marked.
  expected[utf8.size() - 2] = expected[utf8.size() - 1] = true;
  EXPECT_EQ(DirectiveBytes(utf8, true), expected);
  EXPECT_EQ(DirectiveBytes(utf8, false), std::vector<bool>(utf8.size(), false));
  EXPECT_EQ(DirectiveBytes("50% %d", true), (std::vector<bool>{0, 0, 0, 0, 1, 1}));
}

}  // namespace
}  // namespace model
