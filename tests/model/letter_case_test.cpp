/*
 * Checks the case mapping of single bytes and whole texts, for the ASCII letters and seven
 * accented pairs of code page 437. All 256 byte values are compared with a map built here.
 */
#include "model/letter_case.h"

#include <gtest/gtest.h>

#include <map>

namespace model {
namespace {

TEST(LetterCase, MapsTheLettersBothWaysAndLeavesEverythingElse) {
  std::map<int, int> capitals;
  for (int c = 'a'; c <= 'z'; ++c) capitals[c] = c - 32;
  const std::pair<int, int> accented[] = {{132, 142}, {148, 153}, {129, 154}, {130, 144},
                                          {164, 165}, {134, 143}, {135, 128}};
  for (const auto& [small, capital] : accented) capitals[small] = capital;
  std::map<int, int> smalls;
  // The inverse map works because no two small letters share a capital.
  for (const auto& [small, capital] : capitals) smalls[capital] = small;

  for (int value = 0; value < 256; ++value) {
    const char byte = static_cast<char>(value);
    const int upper = static_cast<unsigned char>(UpperCaseByte(byte));
    // Through unsigned char, since a plain char may be signed and would give a negative number for
    // bytes from 128.
    const int lower = static_cast<unsigned char>(LowerCaseByte(byte));
    // count comes first because operator[] would add a zero for a missing key.
    EXPECT_EQ(upper, capitals.count(value) ? capitals[value] : value) << value;
    EXPECT_EQ(lower, smalls.count(value) ? smalls[value] : value) << value;
  }
}

TEST(LetterCase, WholeTextsKeepZeroBytesAndLength) {
  using namespace std::string_literals;
  EXPECT_EQ(UpperCase("idkfa\0\x84\x87z\xFF"s), "IDKFA\0\x8E\x80Z\xFF"s);
  EXPECT_EQ(LowerCase("IDKFA\0\x8E\x80Z\xFF"s), "idkfa\0\x84\x87z\xFF"s);
  EXPECT_EQ(UpperCase(""), "");
}

}  // namespace
}  // namespace model
