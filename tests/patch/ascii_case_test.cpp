#include "patch/ascii_case.h"

#include <gtest/gtest.h>

#include <string>

namespace patch {
namespace {

// Only A to Z have a small form: the bytes beside them and the code page 437 capitals stay.
TEST(AsciiCase, OnlyTheAsciiCapitalsBecomeSmall) {
  for (int code = 0; code < 256; ++code) {
    const char byte = static_cast<char>(code);
    const char expected = code >= 'A' && code <= 'Z' ? static_cast<char>(code + 32) : byte;
    EXPECT_EQ(AsciiLower(byte), expected) << code;
  }
}

TEST(AsciiCase, NamesCompareAsThePortsCompareThem) {
  struct Case {
    std::string first, second;
    bool equal;
  };
  const Case cases[] = {
      {"QUITMSG", "quitmsg", true},
      {"GotArmor", "GOTARMOR", true},
      {"HUSTR_E1M1", "hustr_e1m1", true},
      {"ab", "abc", false},
      {"@", "`", false},
      {"[", "{", false},
      {"\x8E", "\x84", false},  // code page 437 A and a with diaeresis are no pair here
      {"", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EqualIgnoringAsciiCase(c.first, c.second), c.equal) << c.first << " / " << c.second;
  }
}

TEST(AsciiCase, TrimmingTakesTheBlanksOfCsIsspaceFromBothEnds) {
  EXPECT_EQ(TrimPortSpace(" \t\n\v\f\rIDDQD \r\n"), "IDDQD");
  EXPECT_EQ(TrimPortSpace("ID DQD"), "ID DQD");
  EXPECT_EQ(TrimPortSpace("\xA0X\xA0"), "\xA0X\xA0");  // byte 160 is no blank to C
  EXPECT_EQ(TrimPortSpace(std::string("\0X", 2)), std::string("\0X", 2));
  EXPECT_EQ(TrimPortSpace(" \t "), "");
}

}  // namespace
}  // namespace patch
