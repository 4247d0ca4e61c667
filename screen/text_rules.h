#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace screen {

// The decimal text of n without a leading blank: "5", "0", "-12".
std::string NumText(std::int16_t n);

// The parts of a cell's attribute byte: foreground 0 to 15 and background 0 to 7; the blink
// bit belongs to neither.
int AttrForeground(int attr);
int AttrBackground(int attr);

// The column where a title starts on a window's top frame row spanning left to right:
// (right - left) / 2 + left - length / 2, rounded to the nearest column, halves to the even one.
int TitleColumn(int left, int right, const std::string& title);
// The same for a title of this many characters.
int TitleColumn(int left, int right, int length);

// Where a text longer than a row of width characters is broken so that no word is split: the
// row ends at the last blank that fits (at the width when there is none before it), and the
// rest starts after the blanks there.
struct RowBreak {
  std::size_t rowEnd;
  std::size_t restStart;
};
RowBreak BreakRow(std::string_view text, std::size_t width);

// Whether the character occurs in set.
bool Contains(const std::string& set, char character);

// The six frame codes every window is drawn with: top-left, top-right, bottom-left and
// bottom-right corner, vertical line, horizontal line.
std::string StandardFrameCharacters();

}  // namespace screen
