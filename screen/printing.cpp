#include <algorithm>

#include "screen/drawing.h"

namespace screen {
namespace {

constexpr int kStatusTextLimit = 79;

}  // namespace

void Drawing::PrintArea(const std::string& text, int left, int top, int right, int bottom, int fg,
                        int bg) {
  screen_.SetColours(fg, bg);
  int column = left;
  int row = top;
  for (char c : text) {
    if (row > bottom) break;
    PutCharacter(column, row, ShownCharacter(static_cast<unsigned char>(c)));
    if (++column > right) {
      column = left;
      ++row;
    }
  }
}

void Drawing::PrintLines(const std::string& text, int left, int top, int right, int bottom, int fg,
                         int bg) {
  screen_.SetColours(fg, bg);
  int column = left;
  int row = top;
  for (char c : text) {
    if (row > bottom) break;
    screen_.PlaceCursor(column, row);
    const unsigned char code = static_cast<unsigned char>(c);
    if (c == ';') {
      column = left - 1;
      ++row;
    } else if (code >= 32 && code <= 126) {
      screen_.WriteCharacter(code);
    }
    if (++column > right) {
      column = left;
      ++row;
    }
  }
}

void Drawing::PrintTitle(const std::string& title, int left, int right, int row, int fg, int bg) {
  screen_.SetColours(fg, bg);
  screen_.PlaceCursor(TitleColumn(left, right, title), row);
  for (char c : title) screen_.WriteCharacter(static_cast<unsigned char>(c));
}

void Drawing::StatusLine(const std::string& text, int row, Alignment align, int fg, int bg) {
  screen_.PlaceCursor(1, row);
  screen_.SetColours(fg, bg);
  for (int column = 1; column <= platform::TextScreen::kColumns; ++column) {
    screen_.WriteCharacter(' ');
  }
  screen_.PlaceCursor(align == Alignment::kCentred ? TitleColumn(1, 80, text) : 1, row);
  const std::size_t shown = std::min<std::size_t>(text.size(), kStatusTextLimit);
  for (std::size_t i = 0; i < shown; ++i) {
    screen_.WriteCharacter(static_cast<unsigned char>(text[i]));
  }
}

}  // namespace screen
