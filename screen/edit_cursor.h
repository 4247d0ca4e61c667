#pragma once

namespace screen {

// The rectangle of an edit box; its text is laid out cell by cell, Width() cells per row.
struct EditArea {
  int left;
  int top;
  int right;
  int bottom;
  int Width() const { return right - left + 1; }
};

// The cursor of an edit box and its moves. The moves keep it inside the box and never past
// the end cell (the cell just after the last character). A text that does not fit the box (one
// from a file can be longer than the box) has its end cell outside it: the box's last cell then
// takes that part, so the cursor still never leaves the box. Moves that depend on the text take
// its current length.
class EditCursor {
 public:
  explicit EditCursor(EditArea area) : area_(area), column_(area.left), row_(area.top) {}

  int column() const { return column_; }
  int row() const { return row_; }
  // Position in the text, counted from 0.
  int Offset() const;

  void ToStart();
  void ToEnd(int length);

  void MoveUp();
  void MoveDown(int length);
  void MoveLeft();
  void MoveRight(int length);
  void Home();
  void End(int length);
  void PageUp();
  void PageDown(int length);

 private:
  bool EndsOutside(int length) const { return area_.top + length / area_.Width() > area_.bottom; }
  int EndColumn(int length) const {
    return EndsOutside(length) ? area_.right : area_.left + length % area_.Width();
  }
  int LastTextRow(int length) const {
    return EndsOutside(length) ? area_.bottom : area_.top + length / area_.Width();
  }

  EditArea area_;
  int column_;
  int row_;
};

}  // namespace screen
