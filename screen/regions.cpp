#include "screen/screen_kit.h"

namespace screen {

void ScreenKit::SaveRegion(int slot, int left, int top, int right, int bottom) {
  ScreenRegion& region = slots_.at(slot);
  region.cursorColumn = console_.screen.CursorColumn();
  region.cursorRow = console_.screen.CursorRow();
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      region.At(column, row) = console_.screen.At(column, row);
    }
  }
}

void ScreenKit::RestoreRegion(int slot, int left, int top, int right, int bottom) {
  ScreenRegion& region = slots_.at(slot);
  platform::TextScreen& screen = console_.screen;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      const platform::Cell saved = region.At(column, row);
      // Written back in its foreground and background only, so a blinking cell comes back
      // steady; writing cells directly never scrolls the screen.
      screen.Set(column, row,
                 platform::Cell{saved.character,
                                platform::MakeAttribute(AttrForeground(saved.attribute),
                                                        AttrBackground(saved.attribute))});
    }
  }
  screen.PlaceCursor(region.cursorColumn, region.cursorRow);
}

}  // namespace screen
