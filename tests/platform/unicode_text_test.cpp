/*
 * Tests the UTF-8 and letter helpers on small tables of code points. Each string that decodes is
 * encoded again and must give the same bytes, so the decoder and the encoder are held to one
 * another. Names and small letters are compared with fixed results.
 */
#include "platform/unicode_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace platform {
namespace {

TEST(UnicodeText, DecodesOnlyWholeShortestUtf8) {
  // The refused strings are two overlong forms of U+002F, the surrogate U+D800, U+110000 just past
  // the last plane, a lead byte alone, a continuation byte alone, and a lead byte followed by a
  // letter.
  const std::pair<std::string, std::optional<char32_t>> cases[] = {
      {"A", U'A'},
      {"\xD0\x96", U'Ж'},
      {"\xE2\x84\x96", U'№'},
      {"\xF0\x9F\x98\x80", U'\U0001F600'},
      {"\xC0\xAF", std::nullopt},
      {"\xE0\x80\xAF", std::nullopt},
      {"\xED\xA0\x80", std::nullopt},
      {"\xF4\x90\x80\x80", std::nullopt},
      {"\xD0", std::nullopt},
      {"\x96", std::nullopt},
      {"\xD0\x41", std::nullopt},
  };
  for (const auto& [bytes, expected] : cases) {
    const std::optional<Utf8Character> decoded = DecodeUtf8(bytes);
    EXPECT_EQ(decoded ? std::optional<char32_t>(decoded->codePoint) : std::nullopt, expected)
        << bytes;
    if (decoded) {
      EXPECT_EQ(decoded->length, bytes.size());
      EXPECT_EQ(Utf8Of(decoded->codePoint), bytes);
    }
  }
  EXPECT_TRUE(IsUtf8("Täblé ü.etf"));
  // The literal is split because b is a hex digit and would be taken into the escape before it.
  EXPECT_FALSE(
      IsUtf8("T\xE4"
             "bl\xE9"));
  EXPECT_EQ(Utf8Of(0xD800), "");
}

TEST(UnicodeText, NamesACharacterAsWrittenAndByItsCodePoint) {
  EXPECT_EQ(CharacterName(U'Ж'), "\"Ж\" (U+0416)");
  EXPECT_EQ(CharacterName(U'\U0001F600'), "\"\U0001F600\" (U+1F600)");
  EXPECT_EQ(CharacterName(U'\t'), "U+0009");
  EXPECT_EQ(CharacterName(0x85), "U+0085");
}

TEST(UnicodeText, SmallLettersOfTheAlphabetsOfATranslation) {
  const std::pair<char32_t, char32_t> pairs[] = {
      {U'A', U'a'}, {U'Z', U'z'}, {U'Ä', U'ä'}, {U'Þ', U'þ'}, {U'×', U'×'},
      {U'Ā', U'ā'}, {U'ā', U'ā'}, {U'Ł', U'ł'}, {U'ł', U'ł'}, {U'Ź', U'ź'},
      {U'Ÿ', U'ÿ'}, {U'Σ', U'σ'}, {U'Ж', U'ж'}, {U'Я', U'я'}, {U'Ё', U'ё'},
      {U'Ї', U'ї'}, {U'Ґ', U'ґ'}, {U'ж', U'ж'}, {U'1', U'1'}, {U'ß', U'ß'},
  };
  for (const auto& [capital, small] : pairs) {
    EXPECT_EQ(SmallLetterOf(capital), small) << static_cast<unsigned>(capital);
  }
}

}  // namespace
}  // namespace platform
