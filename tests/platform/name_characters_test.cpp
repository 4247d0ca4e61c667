/*
 * Checks the conversion of file names between bytes and characters. NameCharacters decodes by the
 * current locale and carries a byte it cannot decode as an EscapedByte character, which NameBytes
 * turns back into that byte, so a name survives the trip unchanged. The locale is process-wide
 * state, so each test holds a CharacterLocale while it converts.
 */
#include "platform/name_characters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display_text.h"
#include "support/character_locale.h"

namespace platform {
namespace {

using support::CharacterLocale;

struct NameCase {
  const char* label;
  std::string name;
  std::u32string characters;
};

TEST(NameCharacters, DecodeTheLocalesNamesAndCarryEveryOtherByte) {
  const CharacterLocale utf8("C.UTF-8");
  ASSERT_TRUE(utf8.set());
  // Some literals are split because a following letter such as b or a would be read as part of the
  // hex escape.
  const std::vector<NameCase> cases = {
      {"ASCII", "DOOM.EXE", U"DOOM.EXE"},
      {"accents and a blank",
       "T\xC3\xA4"
       "bl\xC3\xA9 \xC3\xBC.etf",
       U"T\u00e4bl\u00e9 \u00fc.etf"},
      {"Cyrillic", "\xD0\x96.etf", U"\u0416.etf"},
      {"beyond the basic plane", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"a byte that is no UTF-8",
       "\xFF"
       "a",
       std::u32string{EscapedByte(0xFF), U'a'}},
      {"a character cut short", "x\xE2\x82",
       std::u32string{U'x', EscapedByte(0xE2), EscapedByte(0x82)}},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(NameCharacters(c.name), c.characters) << c.label;
    EXPECT_EQ(NameBytes(c.characters), c.name) << c.label << ": back to the same bytes";
  }
  // Shown: the undecoded byte as its code page 437 glyph, a decoded letter by the code page.
  EXPECT_EQ(DisplayNameCharacter(EscapedByte(0xFF)), (DisplayCharacter{0xFF}));
  EXPECT_EQ(DisplayNameCharacter(U'\u00e4'), (DisplayCharacter{132}));
  EXPECT_EQ(DisplayNameCharacter(U'\u0416'), (DisplayCharacter{kForeignStandIn, U'\u0416'}));
}

TEST(NameCharacters, EveryNameSurvivesTheRoundTrip) {
  for (const char* locale : {"C.UTF-8", "C"}) {
    const CharacterLocale set(locale);
    ASSERT_TRUE(set.set()) << locale;
    std::string everyByte;
    // Byte 0 is left out because a file name cannot contain it.
    for (int byte = 1; byte < 256; ++byte) everyByte.push_back(static_cast<char>(byte));
    // The second name holds a lead byte followed by a complete character, a surrogate in UTF-8
    // form and a code above U+10FFFF.
    for (const std::string& name :
         {everyByte, std::string("\xC3\xC3\x84\xED\xA0\x80\xF4\x90\x80\x80")}) {
      EXPECT_EQ(NameBytes(NameCharacters(name)), name) << locale;
    }
  }
}

TEST(NameCharacters, TheCLocaleKeepsBytesAndWritesTypedCharactersAsUtf8) {
  const CharacterLocale plain("C");
  ASSERT_TRUE(plain.set());
  EXPECT_EQ(NameCharacters("a\xC3\x84"),
            (std::u32string{U'a', EscapedByte(0xC3), EscapedByte(0x84)}));
  // In this locale only the bytes round-trip: decoding D0 96 again would give two escaped bytes,
  // not Zhe.
  EXPECT_EQ(NameBytes(U"\u0416"), "\xD0\x96");
}

}  // namespace
}  // namespace platform
