/*
 * Copies a text screen into a flat list, row by row, so that tests can compare it or look up
 * cells, and fills a screen with a pattern that shows misplaced cells. Shot and CellOf must agree
 * on this order.
 */
#include "support/patterned_screen.h"

namespace support {

using platform::Cell;
using platform::TextScreen;

Screenshot Shot(const TextScreen& screen) {
  Screenshot shot;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      shot.push_back(screen.At(column, row));
    }
  }
  return shot;
}

Cell& CellOf(Screenshot& shot, int column, int row) {
  // Columns and rows count from 1: column 1 of row 2 is at index kColumns.
  return shot[(row - 1) * TextScreen::kColumns + (column - 1)];
}

const Cell& CellOf(const Screenshot& shot, int column, int row) {
  return shot[(row - 1) * TextScreen::kColumns + (column - 1)];
}

void FillPattern(TextScreen& screen, int seed) {
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      // For column 1, row 1 and seed 0, n is 4, which gives the letter 'e' and the attribute parts
      // 4 and 0.
      const int n = column + 3 * row + seed;
      screen.Set(column, row,
                 Cell{static_cast<std::uint8_t>('a' + n % 26),
                      platform::MakeAttribute(n % 16, (n / 16) % 8)});
    }
  }
}

}  // namespace support

namespace platform {
std::ostream& operator<<(std::ostream& out, const Cell& cell) {
  // The casts print numbers instead of characters, and std::dec undoes std::hex, which would
  // otherwise stay on for later output.
  return out << "{" << int(cell.character) << ", 0x" << std::hex << int(cell.attribute) << std::dec
             << "}";
}
}  // namespace platform
