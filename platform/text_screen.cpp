#include "platform/text_screen.h"

namespace platform {

std::uint8_t MakeAttribute(int foreground, int background) {
  std::uint8_t attribute = static_cast<std::uint8_t>((foreground & 15) | ((background & 7) << 4));
  if (foreground & 16) attribute |= 0x80;
  return attribute;
}

AttributeParts PartsOf(std::uint8_t attribute) {
  return AttributeParts{attribute & 15, (attribute >> 4) & 7, (attribute & 0x80) != 0};
}

void TextScreen::PlaceCursor(int column, int row) {
  if (column < 1) column = 1;
  if (column > kColumns) column = kColumns;
  if (row < 1) row = 1;
  if (row > kRows) row = kRows;
  if (column == cursorColumn_ && row == cursorRow_) return;
  cursorColumn_ = column;
  cursorRow_ = row;
  ++revision_;
}

void TextScreen::SetColours(int foreground, int background) {
  attribute_ = MakeAttribute(foreground, background);
}

void TextScreen::WriteCharacter(std::uint8_t character, char32_t unicode) {
  Set(cursorColumn_, cursorRow_, Cell{character, attribute_, unicode});
  if (cursorColumn_ < kColumns) {
    PlaceCursor(cursorColumn_ + 1, cursorRow_);
  } else if (cursorRow_ < kRows) {
    PlaceCursor(1, cursorRow_ + 1);
  }
}

void TextScreen::Clear() {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      Set(column, row, Cell{' ', attribute_});
    }
  }
  PlaceCursor(1, 1);
}

}  // namespace platform
