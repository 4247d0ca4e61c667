#pragma once

#include <array>

#include "platform/text_screen.h"

namespace screen {

// One save slot: the cells of a saved rectangle, kept under their own screen coordinates, and
// the cursor position at the time of saving.
struct ScreenRegion {
  static constexpr int kSlotCount = 7;

  std::array<platform::Cell, platform::TextScreen::kColumns * platform::TextScreen::kRows> cells{};
  int cursorColumn = 1;
  int cursorRow = 1;

  platform::Cell& At(int column, int row) {
    return cells[(row - 1) * platform::TextScreen::kColumns + (column - 1)];
  }
};

}  // namespace screen
