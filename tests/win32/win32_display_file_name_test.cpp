/*
 * Checks how DisplayFileName turns a UTF-8 name into display characters, and that bytes which form
 * no valid UTF-8 come through one by one.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/display_text.h"

namespace platform {

// GoogleTest finds this through the argument's namespace, so it must stay in platform itself,
// outside the unnamed namespace. std::dec undoes std::hex for whatever is printed next.
void PrintTo(const DisplayCharacter& c, std::ostream* out) {
  *out << "{" << static_cast<int>(c.byte) << ", U+" << std::hex << static_cast<unsigned>(c.unicode)
       << std::dec << "}";
}

namespace {

// Windows names come from the file services as UTF-8, whatever the console's code page.
TEST(Win32DisplayFileName, DecodesUtf8AndKeepsEveryOtherByte) {
  struct Case {
    const char* label;
    std::string name;
    DisplayText shown;
  };
  // U+00C4 is byte 142 in code page 437; U+0416 has no byte there, so '?' carries the code point
  // along.
  const std::vector<Case> cases = {
      {"ASCII stays", "DOOM.EXE", DisplayBytes("DOOM.EXE")},
      {"a letter of the code page", "\xC3\x84x", {{142}, {'x'}}},
      {"a letter the code page lacks", "\xD0\x96", {{'?', 0x416}}},
      {"beyond the basic plane", "\xF0\x9F\x98\x80", {{'?', 0x1F600}}},
      {"a Latin-1 byte stays", "\xE9t", {{0xE9}, {'t'}}},
      {"cut short", "\xE2\x82", {{0xE2}, {0x82}}},
      {"overlong", "\xE0\x80\xAF", {{0xE0}, {0x80}, {0xAF}}},
      {"a surrogate is no character", "\xED\xA0\x80", {{0xED}, {0xA0}, {0x80}}},
      {"above the last code point", "\xF4\x90\x80\x80", {{0xF4}, {0x90}, {0x80}, {0x80}}},
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayFileName(c.name), c.shown) << c.label;
}

}  // namespace
}  // namespace platform
