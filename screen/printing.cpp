#include <algorithm>
#include <vector>

#include "screen/drawing.h"
#include "screen/glyphs.h"

namespace screen {
namespace {

// One less than the 80 columns, so a text of full length printed from column 1 leaves column 80
// blank.
constexpr int kStatusTextLimit = 79;

// A blank in the screen's current colours, the cursor left where it is.
void SetBlank(platform::TextScreen& screen, int column, int row) {
  platform::Cell cell;
  cell.character = ' ';
  cell.attribute = screen.Attribute();
  screen.Set(column, row, cell);
}

// Gives each character of the text the cell it goes to in the rectangle: left to right,
// wrapping at the right edge, until the rows run out. put(character, column, row) returns
// true when the character ends its row instead of taking the cell.
template <typename Put>
void WalkCells(const std::string& text, int left, int top, int right, int bottom, Put put) {
  int column = left;
  int row = top;
  for (char c : text) {
    if (row > bottom) break;
    if (put(static_cast<unsigned char>(c), column, row)) {
      // The increment below brings this to left. With left 3 and right 5, a row ended at column 4
      // sends the next character to column 3 of the row below.
      column = left - 1;
      ++row;
    }
    if (++column > right) {
      column = left;
      ++row;
    }
  }
}

}  // namespace

void Drawing::PrintArea(const std::string& text, int left, int top, int right, int bottom, int fg,
                        int bg) {
  screen_.SetColours(fg, bg);
  WalkCells(text, left, top, right, bottom, [this](unsigned char code, int column, int row) {
    PutCharacter(column, row, ShownCharacter(code));
    return false;
  });
}

void Drawing::PrintArea(const std::string& text, const model::CharacterMap& map, int left, int top,
                        int right, int bottom, int fg, int bg) {
  screen_.SetColours(fg, bg);
  const std::vector<platform::DisplayCharacter> cells = ShownCells(text, map);
  std::size_t next = 0;
  WalkCells(text, left, top, right, bottom, [&](unsigned char, int column, int row) {
    const platform::DisplayCharacter shown = cells[next++];
    if (column < 1 || column > platform::TextScreen::kColumns || row < 1 ||
        row > platform::TextScreen::kRows) {
      return false;
    }
    screen_.PlaceCursor(column, row);
    screen_.WriteCharacter(shown.byte, shown.unicode);
    return false;
  });
}

void Drawing::PrintLines(const std::string& text, int left, int top, int right, int bottom, int fg,
                         int bg) {
  screen_.SetColours(fg, bg);
  WalkCells(text, left, top, right, bottom, [this](unsigned char code, int column, int row) {
    screen_.PlaceCursor(column, row);
    if (code == ';') return true;
    // Any other code still uses up its cell, which keeps what it showed before.
    if (code >= 32 && code <= 126) screen_.WriteCharacter(code);
    return false;
  });
}

void Drawing::PrintDisplayText(const platform::DisplayText& text, int left, int row, int right,
                               int fg, int bg) {
  screen_.SetColours(fg, bg);
  int column = left;
  for (const platform::DisplayCharacter& character : text) {
    if (column > right || column > platform::TextScreen::kColumns) break;
    screen_.PlaceCursor(column++, row);
    screen_.WriteCharacter(character.byte, character.unicode);
  }
}

void Drawing::PrintTitle(const std::string& title, int left, int right, int row, int fg, int bg) {
  screen_.SetColours(fg, bg);
  // Between the corners, whatever its length: a title too long for its window is cut, so that
  // nothing is written outside the region the window saved.
  const int start = std::max(TitleColumn(left, right, title), left + 1);
  // With left 3 and right 78 the start is at least 4, which leaves room for at most 74 characters
  // in columns 4 to 77. A window without an inside gives 0 and prints nothing.
  const int room = std::max(right - start, 0);
  screen_.PlaceCursor(start, row);
  for (char c : title.substr(0, static_cast<std::size_t>(room))) {
    screen_.WriteCharacter(static_cast<unsigned char>(c));
  }
}

void Drawing::StatusLine(const std::string& text, int row, Alignment align, int fg, int bg) {
  StatusLine(platform::DisplayBytes(text), row, align, fg, bg);
}

void Drawing::StatusLine(const platform::DisplayText& text, int row, Alignment align, int fg,
                         int bg) {
  screen_.SetColours(fg, bg);
  // The blanks under the text leave the cursor alone: it is placed for the text next.
  for (int column = 1; column <= platform::TextScreen::kColumns; ++column) {
    SetBlank(screen_, column, row);
  }
  const int length = static_cast<int>(text.size());
  screen_.PlaceCursor(align == Alignment::kCentred ? TitleColumn(1, 80, length) : 1, row);
  const std::size_t shown = std::min<std::size_t>(text.size(), kStatusTextLimit);
  for (std::size_t i = 0; i < shown; ++i) screen_.WriteCharacter(text[i].byte, text[i].unicode);
}

}  // namespace screen
