/*
 * Checks how file names and single characters become display characters, each a code page 437 byte
 * with a code point beside it when the code page lacks the character. The result for a name
 * depends on the character locale, so those tests set one first: C.UTF-8 decodes the name, while C
 * keeps every byte.
 */
#include "platform/display_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/character_locale.h"

namespace platform {

// GoogleTest finds this printer through the namespace of its argument, so it has to stand in
// platform itself, outside the unnamed namespace. The byte is printed as a number, since many
// values have no readable character.
void PrintTo(const DisplayCharacter& c, std::ostream* out) {
  *out << "{" << static_cast<int>(c.byte) << ", U+" << std::hex << static_cast<unsigned>(c.unicode)
       << std::dec << "}";
}

namespace {

using support::CharacterLocale;

DisplayText Ascii(const std::string& text) {
  return DisplayBytes(text);
}

DisplayText Joined(std::initializer_list<DisplayText> parts) {
  DisplayText all;
  for (const DisplayText& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct NameCase {
  std::string label;
  std::string name;
  DisplayText shown;
};

TEST(DisplayFileName, DecodesUtf8NamesIntoCodePage437OrTheCharacterItself) {
  const CharacterLocale utf8("C.UTF-8");
  // The expected values hold only under this locale, so the test stops if it cannot be set.
  ASSERT_TRUE(utf8.set());
  // Bytes that form no character are kept one by one. In C3 C3 84 the first C3 has no continuation
  // byte and stays 0xC3; decoding resumes at the second, and C3 84 is "Ä", byte 142.
  const std::vector<NameCase> cases = {
      {"ASCII stays", "DOOM.EXE", Ascii("DOOM.EXE")},
      {"a letter of the code page", "\xC3\x84.ETF", Joined({{{142}}, Ascii(".ETF")})},
      {"accents and signs of the code page",
       "\xC3\xA9t\xC3\xA9 \xC2\xA3",
       {{130}, {'t'}, {130}, {' '}, {156}}},
      {"Greek of the code page", "\xCE\xA3\xCF\x80", {{228}, {227}}},
      {"letters the code page lacks keep their code points", "\xD0\x96\xD1\x83\xD0\xBA.etf",
       Joined({{{'?', 0x416}, {'?', 0x443}, {'?', 0x43A}}, Ascii(".etf")})},
      {"a character beyond the basic plane", "\xF0\x9F\x98\x80", {{'?', 0x1F600}}},
      {"a byte that is no UTF-8 stays itself",
       "\xFF"
       "a.etf",
       Joined({{{0xFF}}, Ascii("a.etf")})},
      {"a lone Latin-1 letter stays itself", "\xE9t\xE9", {{0xE9}, {'t'}, {0xE9}}},
      {"a character cut short stays bytes", "x\xE2\x82", {{'x'}, {0xE2}, {0x82}}},
      {"decoding starts afresh after a bad byte", "\xC3\xC3\x84", {{0xC3}, {142}}},
      {"an overlong form is no character", "\xC0\xAF", {{0xC0}, {0xAF}}},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(DisplayFileName(c.name), c.shown) << c.label;
  }
}

TEST(DisplayFileName, TheCLocaleShowsEveryByteAsItIs) {
  const CharacterLocale plain("C");
  ASSERT_TRUE(plain.set());
  const std::string name = "\xC3\x84\xD0\x96.ETF";
  EXPECT_EQ(DisplayFileName(name), DisplayBytes(name));
  // The name's 8 bytes give 8 display characters here, where UTF-8 would make 6 of them.
  EXPECT_EQ(DisplayBytes(name).size(), name.size());
}

TEST(DisplayUnicode, UsesTheCodePageWhereItCanAndCarriesTheRest) {
  EXPECT_EQ(DisplayUnicode(U'A'), (DisplayCharacter{'A'}));
  EXPECT_EQ(DisplayUnicode(U'\u00C4'), (DisplayCharacter{142}));
  EXPECT_EQ(DisplayUnicode(U'\u2591'), (DisplayCharacter{176}));
  EXPECT_EQ(DisplayUnicode(U'\u0416'), (DisplayCharacter{kForeignStandIn, U'\u0416'}));
}

}  // namespace
}  // namespace platform
