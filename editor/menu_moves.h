#pragma once

#include <cstdint>

namespace editor {

// The part of the menu state that the list keys move: the highlighted entry and the entry on
// the first list row. The list has seven rows, and every page move or scroll is by seven.
struct ListWindow {
  static constexpr int kRows = 7;
  static constexpr int kSpan = kRows - 1;  // first visible row to last visible row

  int16_t selectedEntry = 0;
  int16_t firstVisibleEntry = 0;
};

// entryCount is the paste buffer's number, the last one that can be selected. Without a
// table it is 1, and END, PGDN and the goto can put the window before entry 0.
void MoveUp(ListWindow& window);
void MoveDown(ListWindow& window, int16_t entryCount);
void MoveHome(ListWindow& window);
void MoveEnd(ListWindow& window, int16_t entryCount);
void PageUp(ListWindow& window);
void PageDown(ListWindow& window, int16_t entryCount);
// Selects number (the paste buffer when it is above entryCount) with the window centred on it
// where the list allows.
void GoTo(ListWindow& window, int number, int16_t entryCount);

}  // namespace editor
