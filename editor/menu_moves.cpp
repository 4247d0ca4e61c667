/*
 * Moves the selection and the visible window through a list whose rows run from 0 to entryCount,
 * the last being the paste buffer. Each move changes only the ListWindow it is given, and the
 * caller copies the result back. Moves down the list end by limiting the window to that last row.
 */
#include "editor/menu_moves.h"

#include <algorithm>

namespace editor {
namespace {

constexpr int kRows = ListWindow::kRows;
constexpr int kSpan = ListWindow::kSpan;

// Narrows the type without limiting the value, so callers do their own bounding.
int16_t Clip(int value) {
  return static_cast<int16_t>(value);
}

// The window may not reach below the paste buffer.
void KeepLastRowAtPasteBuffer(ListWindow& window, int16_t entryCount) {
  if (window.firstVisibleEntry + kSpan > entryCount) {
    window.firstVisibleEntry = Clip(entryCount - kSpan);
  }
}

}  // namespace

void MoveUp(ListWindow& window) {
  window.selectedEntry = Clip(std::max(window.selectedEntry - 1, 0));
  if (window.firstVisibleEntry > window.selectedEntry) {
    window.firstVisibleEntry = Clip(std::max(window.firstVisibleEntry - kRows, 0));
  }
}

void MoveDown(ListWindow& window, int16_t entryCount) {
  window.selectedEntry = Clip(std::min<int>(window.selectedEntry + 1, entryCount));
  // Leaving the window scrolls it by a whole kRows, not by one row; MoveUp does the same in the
  // other direction.
  if (window.firstVisibleEntry + kSpan < window.selectedEntry) {
    window.firstVisibleEntry = Clip(window.firstVisibleEntry + kRows);
    KeepLastRowAtPasteBuffer(window, entryCount);
  }
}

void MoveHome(ListWindow& window) {
  window.firstVisibleEntry = 0;
  window.selectedEntry = 0;
}

void MoveEnd(ListWindow& window, int16_t entryCount) {
  window.firstVisibleEntry = Clip(entryCount - kSpan);
  window.selectedEntry = entryCount;
}

void PageUp(ListWindow& window) {
  window.firstVisibleEntry = Clip(std::max(window.firstVisibleEntry - kRows, 0));
  window.selectedEntry = Clip(std::max(window.selectedEntry - kRows, 0));
}

void PageDown(ListWindow& window, int16_t entryCount) {
  window.firstVisibleEntry = Clip(window.firstVisibleEntry + kRows);
  window.selectedEntry = Clip(window.selectedEntry + kRows);
  KeepLastRowAtPasteBuffer(window, entryCount);
  if (window.selectedEntry > entryCount) window.selectedEntry = entryCount;
}

void GoTo(ListWindow& window, int number, int16_t entryCount) {
  window.selectedEntry = Clip(std::min<int>(number, entryCount));
  // Puts the selected row about mid-window; near either end of the list the limits shift it.
  window.firstVisibleEntry = Clip(std::max(window.selectedEntry - kSpan / 2, 0));
  KeepLastRowAtPasteBuffer(window, entryCount);
}

}  // namespace editor
