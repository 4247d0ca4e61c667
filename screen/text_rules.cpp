/*
 * Holds the plain calculations behind text output: number text, attribute parts, title position
 * and row breaks. Nothing here draws or keeps state, so each result depends on the arguments
 * alone.
 */
#include "screen/text_rules.h"

#include "platform/text_screen.h"

namespace screen {

std::string NumText(std::int16_t n) {
  return std::to_string(n);
}

int AttrForeground(int attr) {
  return platform::PartsOf(static_cast<std::uint8_t>(attr)).foreground;
}

int AttrBackground(int attr) {
  return platform::PartsOf(static_cast<std::uint8_t>(attr)).background;
}

int TitleColumn(int left, int right, const std::string& title) {
  return TitleColumn(left, right, static_cast<int>(title.size()));
}

// Left 3, right 78 and length 6 give twice = 75, between columns 37 and 38; the even one, 38, is
// taken.
int TitleColumn(int left, int right, int length) {
  // Twice the exact start column is a whole number; an odd one is a half to round to even.
  const int twice = right + left - length;
  if (twice % 2 == 0) return twice / 2;
  const int below = (twice - 1) / 2;
  const int above = (twice + 1) / 2;
  return below % 2 == 0 ? below : above;
}

RowBreak BreakRow(std::string_view text, std::size_t width) {
  // The search starts at index width itself, so a blank just after a full row counts: "abc def" at
  // width 3 gives rowEnd 3 and restStart 4.
  std::size_t rowEnd = text.rfind(' ', width);
  // A break at index 0 would make an empty row, so the text is cut at the width instead.
  if (rowEnd == std::string_view::npos || rowEnd == 0) rowEnd = width;
  std::size_t restStart = rowEnd;
  while (restStart < text.size() && text[restStart] == ' ') ++restStart;
  return {rowEnd, restStart};
}

bool Contains(const std::string& set, char character) {
  return set.find(character) != std::string::npos;
}

std::string StandardFrameCharacters() {
  return std::string{'\xDA', '\xBF', '\xC0', '\xD9', '\xB3', '\xC4'};
}

}  // namespace screen
