/*
 * Checks the text rules that place titles, split rows and take attributes apart, mostly by running
 * tables of inputs through one function and comparing the results. The functions depend on their
 * arguments alone, so the tests need no screen and no order.
 */
#include "screen/text_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "model/cp437.h"

namespace screen {
namespace {

// The column is (left + right - length) / 2, rounded once, at the end. For 3, 78 and length 10
// that is 35.5, which goes to the even 36; length 12 gives 34.5 and goes to 34. Rounding the
// middle and the half length separately would give 35 for the first.
TEST(TitleColumn, CentresWithHalvesRoundedToEven) {
  struct Case {
    int left, right, length, column;
  };
  const Case cases[] = {
      {3, 78, 17, 32},  {3, 78, 10, 36},  {3, 78, 12, 34},  {2, 79, 17, 32}, {2, 79, 10, 36},
      {2, 79, 12, 34},  {1, 80, 17, 32},  {1, 80, 10, 36},  {1, 80, 12, 34}, {20, 60, 7, 36},
      {20, 60, 15, 32}, {10, 34, 13, 16}, {10, 34, 11, 16}, {20, 60, 8, 36}, {1, 80, 0, 40},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TitleColumn(c.left, c.right, std::string(c.length, 'x')), c.column)
        << "span " << c.left << "-" << c.right << ", length " << c.length;
  }
  EXPECT_EQ(TitleColumn(3, 78, "LOAD ERROR"), 36);
  EXPECT_EQ(TitleColumn(20, 60, "CONFIRM"), 36);
  EXPECT_EQ(TitleColumn(3, 78, "HELP - ENTRY MENU"), 32);
}

TEST(NumText, HasNoLeadingBlank) {
  // Includes both ends of the 16-bit range; -32768 has no positive counterpart there, so its sign
  // cannot be handled by negating in 16 bits.
  const std::pair<std::int16_t, const char*> cases[] = {
      {5, "5"}, {0, "0"}, {-12, "-12"}, {32767, "32767"}, {-32768, "-32768"}, {185, "185"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(NumText(n), text) << n;
}

TEST(Attributes, SplitForegroundAndBackgroundWithoutBlink) {
  // 0xCE is 1100 1110 in binary: the low four bits are foreground 14, the next three background 4,
  // and the top bit is blink, which is left out. So 0xFF gives background 7 and not 15.
  EXPECT_EQ(AttrForeground(0xCE), 14);
  EXPECT_EQ(AttrBackground(0xCE), 4);
  EXPECT_EQ(AttrForeground(0x1B), 11);
  EXPECT_EQ(AttrBackground(0x1B), 1);
  EXPECT_EQ(AttrBackground(0xFF), 7);
}

TEST(BreakRow, EndsTheRowAtTheLastBlankThatFits) {
  struct Case {
    const char* text;
    std::size_t width;
    std::string row;
    std::string rest;
  };
  const Case cases[] = {
      {"one two three", 9, "one two", "three"},
      {"one two three", 7, "one two", "three"},     // the blank just past the width counts
      {"one two   three", 7, "one two", "three"},   // every blank at the break goes
      {"abcdefghij klm", 6, "abcdef", "ghij klm"},  // no blank in reach: cut at the width
      {" abcdefghij", 6, " abcde", "fghij"},        // a blank only at the start is none
      {"ab cd ef gh", 10, "ab cd ef", "gh"},
  };
  for (const Case& c : cases) {
    const std::string text = c.text;
    // The row ends at rowEnd and the rest begins at restStart; the blanks between them belong to
    // neither. "one two   three" at width 7 gives 7 and 10, dropping three blanks.
    const RowBreak split = BreakRow(text, c.width);
    EXPECT_EQ(text.substr(0, split.rowEnd), c.row) << c.text;
    EXPECT_EQ(text.substr(split.restStart), c.rest) << c.text;
    EXPECT_LE(split.rowEnd, c.width) << c.text;
  }
}

TEST(Contains, FindsAnyByteIncludingZero) {
  // Built from a list of characters, because a string made from a literal that starts with a zero
  // byte would be empty.
  const std::string set{'\0', '\n', 'a', '\xC6'};
  EXPECT_TRUE(Contains(set, '\0'));
  EXPECT_TRUE(Contains(set, 'a'));
  EXPECT_TRUE(Contains(set, '\xC6'));
  EXPECT_FALSE(Contains(set, 'b'));
  // The terminator behind an empty string's data is no member of the set.
  EXPECT_FALSE(Contains(std::string(), '\0'));
}

TEST(FrameCharacters, DrawAsTheCornersAndLinesOfASingleFrame) {
  // In the order a window takes them: the four corners, then the vertical and horizontal line.
  const std::string frame = StandardFrameCharacters();
  const std::u32string seen = U"┌┐└┘│─";
  // The loop indexes both strings by one counter, so their sizes must agree first.
  ASSERT_EQ(frame.size(), seen.size());
  for (std::size_t i = 0; i < frame.size(); ++i) {
    EXPECT_EQ(model::Cp437Glyph(static_cast<std::uint8_t>(frame[i])), seen[i]) << i;
  }
}

}  // namespace
}  // namespace screen
