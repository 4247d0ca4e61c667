#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/mapped_text.h"
#include "model/character_map.h"

namespace {

using catalog::BytesOfUtf8;
using catalog::Utf8OfBytes;

const model::CharacterMap& RuKeyboard() {
  return *model::CharacterMap::BuiltIn("ru-keyboard");
}

TEST(MappedText, RussianGoesInAsTheBytesOfTheKeysOfItsLetters) {
  const catalog::BytesOfText bytes =
      BytesOfUtf8("вы действительно хотите выйти", RuKeyboard(), false);
  EXPECT_TRUE(bytes.missing.empty());
  EXPECT_EQ(bytes.bytes, "ds ltqcndbntkmyj [jnbnt dsqnb");
  EXPECT_EQ(Utf8OfBytes(bytes.bytes, RuKeyboard(), false).text, "вы действительно хотите выйти");
  // A capital goes in as the capital key's byte; the game draws both alike.
  EXPECT_EQ(BytesOfUtf8("Вы", RuKeyboard(), false).bytes, "Ds");
}

TEST(MappedText, ALineBreakIsByteTenWhateverTheMap) {
  std::string error;
  auto noBreak = model::CharacterMap::FromMappingFile("letters", "0x41\t0x0041\n", error);
  ASSERT_TRUE(noBreak);
  EXPECT_EQ(BytesOfUtf8("A\nA", *noBreak, false).bytes, "A\nA");
  EXPECT_EQ(Utf8OfBytes("A\nA", *noBreak, false).text, "A\nA");
}

TEST(MappedText, PrintfItemsPassAsThemselvesOnlyInAFormattedText) {
  // Under ru-keyboard the byte of "s" shows "ы": the game's sprintf reads the byte.
  EXPECT_EQ(Utf8OfBytes("dsqnb %s", RuKeyboard(), true).text, "выйти %s");
  EXPECT_EQ(Utf8OfBytes("dsqnb %s", RuKeyboard(), false).text, "выйти %ы");
  EXPECT_EQ(BytesOfUtf8("выйти %s", RuKeyboard(), true).bytes, "dsqnb %s");
  // Outside a directive a Latin letter is a character the map lacks.
  const catalog::BytesOfText latin = BytesOfUtf8("выйти %s", RuKeyboard(), false);
  EXPECT_EQ(latin.missing, (std::vector<catalog::MissingCharacter>{{U's', 8}}));
}

// Every byte the map lists is carried as its character, a code page's upper half and control
// codes too: translations written in one come through whole.
TEST(MappedText, BytesOutsideTheTextRangeAreTheMapsCharacters) {
  const model::CharacterMap& cp437 = model::CharacterMap::Default();
  EXPECT_EQ(Utf8OfBytes("caf\x82\t!", cp437, false).text, "café\t!");
  EXPECT_EQ(BytesOfUtf8("café\t!", cp437, false).bytes, "caf\x82\t!");
}

TEST(MappedText, NamesWhatTheMapLacks) {
  // Each character the map lacks, with its place counted in characters from 1, the text read
  // on past each.
  const catalog::BytesOfText bytes = BytesOfUtf8("abЖcЯ\nЖ", model::CharacterMap::Default(), false);
  EXPECT_EQ(bytes.missing,
            (std::vector<catalog::MissingCharacter>{{U'Ж', 3}, {U'Я', 5}, {U'Ж', 7}}));
  EXPECT_EQ(bytes.bytes, "abc\n");
  EXPECT_EQ(bytes.positions, (std::vector<std::size_t>{1, 2, 4, 6}));
  const catalog::TextOfBytes text =
      Utf8OfBytes("ab\xC8", *model::CharacterMap::BuiltIn("ascii"), false);
  ASSERT_TRUE(text.unmapped);
  EXPECT_EQ(*text.unmapped, 2u);
  // Each byte knows the character it came from, for a refusal to name it.
  const catalog::BytesOfText cp437 = BytesOfUtf8("aé", model::CharacterMap::Default(), false);
  EXPECT_EQ(cp437.bytes, "a\x82");
  EXPECT_EQ(cp437.characters, (std::vector<char32_t>{U'a', U'é'}));
}

}  // namespace
