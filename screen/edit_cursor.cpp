/*
 * Moves a cursor through text laid out row by row in a box and turns its cell into a text index.
 * The moves that take a length use it to stop at the end cell, so after an edit the new length
 * must be passed.
 */
#include "screen/edit_cursor.h"

#include <algorithm>

namespace screen {

int EditCursor::Offset() const {
  return (column_ - area_.left) + (row_ - area_.top) * area_.Width();
}

void EditCursor::ToStart() {
  column_ = area_.left;
  row_ = area_.top;
}

void EditCursor::ToEnd(int length) {
  column_ = EndColumn(length);
  row_ = LastTextRow(length);
}

void EditCursor::MoveUp() {
  row_ = std::max(row_ - 1, area_.top);
}

void EditCursor::MoveDown(int length) {
  ++row_;
  if (row_ >= LastTextRow(length)) {
    row_ = LastTextRow(length);
    column_ = std::min(column_, EndColumn(length));
  }
  row_ = std::min(row_, area_.bottom);
}

// The row is tested before MoveUp changes it; in the first cell the cursor stays put.
void EditCursor::MoveLeft() {
  --column_;
  if (column_ < area_.left) {
    column_ = row_ > area_.top ? area_.right : area_.left;
    MoveUp();
  }
}

// In a box 10 wide with a text of 15, moving right from index 9, the right edge of the first row,
// leads to the first column of the next row, index 10.
void EditCursor::MoveRight(int length) {
  ++column_;
  if (row_ == LastTextRow(length)) column_ = std::min(column_, EndColumn(length));
  if (column_ > area_.right) {
    column_ = row_ < area_.bottom ? area_.left : area_.right;
    MoveDown(length);
  }
}

void EditCursor::Home() {
  column_ = area_.left;
}

void EditCursor::End(int length) {
  column_ = area_.right;
  if (row_ == LastTextRow(length)) column_ = std::min(column_, EndColumn(length));
}

void EditCursor::PageUp() {
  row_ = area_.top;
}

void EditCursor::PageDown(int length) {
  row_ = std::min(LastTextRow(length), area_.bottom);
  column_ = std::min(column_, EndColumn(length));
}

}  // namespace screen
