#include "platform/text_screen.h"

#include <algorithm>
#include <cstring>

namespace platform {

#if !defined(_WIN32)
static_assert(sizeof(Cell) == 5, "a cell's bytes are its members, none left over");
#endif

std::uint8_t MakeAttribute(int foreground, int background) {
  // Blinking yellow (30) on blue (1) gives 0x1E here, and bit 7 then makes it 0x9E.
  std::uint8_t attribute = static_cast<std::uint8_t>((foreground & 15) | ((background & 7) << 4));
  if (foreground & 16) attribute |= 0x80;
  return attribute;
}

AttributeParts PartsOf(std::uint8_t attribute) {
  return AttributeParts{attribute & 15, (attribute >> 4) & 7, (attribute & 0x80) != 0};
}

void TextScreen::SetColours(int foreground, int background) {
  attribute_ = MakeAttribute(foreground, background);
}

void TextScreen::FillRectangle(int left, int top, int right, int bottom, std::uint8_t character) {
  left = std::max(left, 1);
  top = std::max(top, 1);
  right = std::min(right, kColumns);
  bottom = std::min(bottom, kRows);
  if (left > right) return;
  const std::size_t width = static_cast<std::size_t>(right - left + 1);
  // Equal cells are equal bytes: a row that already holds the fill is left alone, any other is
  // copied over whole. The fill's row is bytes, so that only its width is made. (Where a cell
  // has bits no member names, a row may be copied that did not need it.)
  const Cell fill{character, attribute_};
  unsigned char fillRow[kColumns * sizeof(Cell)];
  for (std::size_t at = 0; at < width; ++at) {
    std::memcpy(fillRow + at * sizeof(Cell), &fill, sizeof(Cell));
  }
  for (int row = top; row <= bottom; ++row) {
    Cell* const first = &cells_[Index(left, row)];
    if (std::memcmp(first, fillRow, width * sizeof(Cell)) == 0) continue;
    std::memcpy(static_cast<void*>(first), fillRow, width * sizeof(Cell));
    ++revision_;
  }
}

void TextScreen::Clear() {
  FillRectangle(1, 1, kColumns, kRows, ' ');
  PlaceCursor(1, 1);
}

}  // namespace platform
