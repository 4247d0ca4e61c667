/*
 * Copies a rectangle of screen cells and the cursor position into a numbered slot and later writes
 * them back, so that a window can be drawn and removed again. A second save to a slot replaces its
 * cursor and the cells it covers, so nested windows need different slots.
 */
#include "screen/drawing.h"

namespace screen {

// The region is created on first use and then kept for later saves.
ScreenRegion& Drawing::Slot(int slot) {
  std::unique_ptr<ScreenRegion>& region = slots_.at(slot);
  if (!region) region = std::make_unique<ScreenRegion>();
  return *region;
}

void Drawing::SaveRegion(int slot, int left, int top, int right, int bottom) {
  ScreenRegion& region = Slot(slot);
  region.cursorColumn = screen_.CursorColumn();
  region.cursorRow = screen_.CursorRow();
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      region.At(column, row) = screen_.At(column, row);
    }
  }
}

// Expects the rectangle given to SaveRegion: cells outside it come from whatever the slot held
// before.
void Drawing::RestoreRegion(int slot, int left, int top, int right, int bottom) {
  ScreenRegion& region = Slot(slot);
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      const platform::Cell saved = region.At(column, row);
      // Written back in its foreground and background only, so a blinking cell comes back
      // steady; writing cells directly never scrolls the screen.
      screen_.Set(column, row,
                  platform::Cell{saved.character,
                                 platform::MakeAttribute(AttrForeground(saved.attribute),
                                                         AttrBackground(saved.attribute)),
                                 saved.unicode});
    }
  }
  screen_.PlaceCursor(region.cursorColumn, region.cursorRow);
}

}  // namespace screen
