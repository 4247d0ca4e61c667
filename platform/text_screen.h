#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace platform {

// One character cell of the text screen: a code page 437 character and its attribute byte
// (foreground in bits 0 to 3, background in bits 4 to 6, blink in bit 7).
//
// A file name can hold characters that code page 437 lacks (see display_text.h): such a cell
// keeps the character itself as a Unicode code point in `unicode`, and a stand-in byte in
// `character` for whatever can show only bytes. Every other cell has `unicode` 0.
//
// A code point takes 21 bits, so the cell is packed into five bytes rather than padded to
// eight: the screen, the backend's copy of what the terminal shows and every save slot hold
// 2000 of them. The three bits left over are a member that stays 0, so that equal cells are
// equal bytes and a comparison of five bytes says it (screen updates compare every cell).
struct [[gnu::packed]] Cell {
  static constexpr int kUnicodeBits = 21;  // up to U+10FFFF

  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;
  char32_t unicode : kUnicodeBits = 0;
  char32_t unused : 24 - kUnicodeBits = 0;

  bool operator==(const Cell& other) const {
    // Where the compiler lays bit-fields out in units of their type (mingw), bits no member
    // names lie between: there the members are compared.
    if constexpr (sizeof(Cell) == 5) {
      return std::memcmp(this, &other, sizeof(Cell)) == 0;
    } else {
      return character == other.character && attribute == other.attribute &&
             unicode == other.unicode;
    }
  }
};

// Builds the attribute byte for a foreground 0 to 31 (16 and up blink) and a background 0 to 7.
std::uint8_t MakeAttribute(int foreground, int background);

// What an attribute byte says; every backend and the screen layer read it here.
struct AttributeParts {
  int foreground = 7;  // 0 to 15
  int background = 0;  // 0 to 7
  bool blink = false;
};
AttributeParts PartsOf(std::uint8_t attribute);

// The 80 by 25 colour text screen, held in memory like text-mode video memory. Everything the
// programs show is written here; a backend shows it on a terminal, tests read it back.
// Coordinates count from 1: columns 1 to 80, rows 1 to 25.
class TextScreen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  // Inline: the drawing code and the backends' updates call these for every cell.
  Cell At(int column, int row) const {
    return Inside(column, row) ? cells_[Index(column, row)] : Cell{};
  }
  void Set(int column, int row, Cell cell) {
    if (!Inside(column, row)) return;
    Cell& target = cells_[Index(column, row)];
    if (target == cell) return;
    target = cell;
    ++revision_;
  }
  // The kColumns cells of a row 1 to kRows, for a backend that compares whole rows.
  const Cell* Row(int row) const { return &cells_[Index(1, row)]; }

  // Fills the cells of a rectangle, clipped to the screen, with the character in the current
  // colours; the cursor stays where it is. Windows and panels are drawn whole on every update,
  // so the fill goes a row at a time.
  void FillRectangle(int left, int top, int right, int bottom, std::uint8_t character);

  void PlaceCursor(int column, int row) {
    column = column < 1 ? 1 : (column > kColumns ? kColumns : column);
    row = row < 1 ? 1 : (row > kRows ? kRows : row);
    if (column == cursorColumn_ && row == cursorRow_) return;
    cursorColumn_ = column;
    cursorRow_ = row;
    ++revision_;
  }
  int CursorColumn() const { return cursorColumn_; }
  int CursorRow() const { return cursorRow_; }

  // The current colours used by WriteCharacter and Clear.
  void SetColours(int foreground, int background);
  std::uint8_t Attribute() const { return attribute_; }

  // Writes at the cursor in the current colours and moves the cursor one cell right, to the
  // start of the next row after column 80. The screen never scrolls: past the last cell the
  // cursor stays on row 25. A cell for a character code page 437 lacks also gets its code point.
  void WriteCharacter(std::uint8_t character, char32_t unicode = 0) {
    Set(cursorColumn_, cursorRow_, Cell{character, attribute_, unicode});
    if (cursorColumn_ < kColumns) {
      PlaceCursor(cursorColumn_ + 1, cursorRow_);
    } else if (cursorRow_ < kRows) {
      PlaceCursor(1, cursorRow_ + 1);
    }
  }

  // Fills the screen with blanks in the current colours and homes the cursor.
  void Clear();

  // Grows with every change of a cell or of the cursor, so a backend can tell whether
  // there is anything new to show.
  std::uint64_t Revision() const { return revision_; }

 private:
  static int Index(int column, int row) { return (row - 1) * kColumns + (column - 1); }
  static bool Inside(int column, int row) {
    return column >= 1 && column <= kColumns && row >= 1 && row <= kRows;
  }

  std::array<Cell, kColumns * kRows> cells_{};
  int cursorColumn_ = 1;
  int cursorRow_ = 1;
  std::uint8_t attribute_ = 0x07;
  std::uint64_t revision_ = 0;
};

}  // namespace platform
