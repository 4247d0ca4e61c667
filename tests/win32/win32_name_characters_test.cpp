/*
 * Checks that NameCharacters decodes UTF-8 names, turns each byte that is no valid UTF-8 into an
 * EscapedByte, and that NameBytes restores the original bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/name_characters.h"

namespace platform {
namespace {

// Windows holds names as UTF-8, whatever the console's code page: the console's characters.
TEST(Win32NameCharacters, DecodeUtf8AndCarryEveryOtherByte) {
  struct Case {
    const char* label;
    std::string name;
    std::u32string characters;
  };
  // The first name is split after \xA4 because a hex escape takes in every hex digit that follows,
  // and the b would join it.
  const std::vector<Case> cases = {
      {"accents and a blank",
       "T\xC3\xA4"
       "bl\xC3\xA9 \xC3\xBC.etf",
       U"T\u00e4bl\u00e9 \u00fc.etf"},
      {"Cyrillic", "\xD0\x96.etf", U"\u0416.etf"},
      {"a Latin-1 byte", "\xE9t", std::u32string{EscapedByte(0xE9), U't'}},
      {"a surrogate is no character", "\xED\xA0\x80",
       std::u32string{EscapedByte(0xED), EscapedByte(0xA0), EscapedByte(0x80)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameCharacters(c.name), c.characters) << c.label;
    EXPECT_EQ(NameBytes(c.characters), c.name) << c.label;
  }
}

}  // namespace
}  // namespace platform
