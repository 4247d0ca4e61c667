/*
 * Checks how RefusedCharacter names what stands at a byte offset: a whole UTF-8 character is
 * quoted with its code point, and any other byte is given as the caller's label and its decimal
 * value.
 */
#include "patch/refused_character.h"

#include <gtest/gtest.h>

#include <string>

namespace deh_test {
namespace {

TEST(RefusedCharacter, NamesAUtf8CharacterAsWrittenAndOtherwiseTheByte) {
  struct Case {
    const char* label;
    std::string text;
    std::size_t at;
    std::string named;
  };
  // The offset may fall on any byte of a character. D0 96 carries the bits 10 hex and 16 hex,
  // which join to U+0416. C1 81 would encode 41 hex, which fits in one byte, so it is named as
  // byte 193.
  const Case cases[] = {
      {"a Cyrillic letter", "id\xD0\x96k", 2, "\"\xD0\x96\" (U+0416)"},
      {"the letter's second byte refused", "id\xD0\x96k", 3, "\"\xD0\x96\" (U+0416)"},
      {"a three-byte character", "\xE2\x84\x96", 0, "\"\xE2\x84\x96\" (U+2116)"},
      {"its last byte refused", "a\xE2\x84\x96", 3, "\"\xE2\x84\x96\" (U+2116)"},
      {"a four-byte character", "\xF0\x9F\x98\x80!", 2, "\"\xF0\x9F\x98\x80\" (U+1F600)"},
      {"a lone lead byte", "id\xD0k", 2, "key code 208"},
      {"a lone continuation byte", "id\x96k", 2, "key code 150"},
      {"a continuation byte after a whole character", "\xD0\x96\x96", 2, "key code 150"},
      {"an overlong form is no UTF-8", "\xC1\x81", 0, "key code 193"},
      {"an ASCII control byte", "a\rb", 1, "key code 13"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(patch::RefusedCharacter(c.text, c.at, "key code"), c.named) << c.label;
  }
  EXPECT_EQ(patch::RefusedCharacter("\xFF", 0, "character code"), "character code 255");
}

}  // namespace
}  // namespace deh_test
