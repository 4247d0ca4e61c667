/*
 * Checks that a rectangle saved in a numbered slot comes back with its cells and the console
 * cursor. Each test saves, changes the screen, restores the same rectangle from the same slot and
 * compares shots. The cursor is checked apart, as a shot does not hold it.
 */
#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace screen::testing {
namespace {

TEST(Regions, RestoreBringsBackTheRectangleAndTheCursorOnly) {
  ScreenFixture f;
  f.machine.screen.PlaceCursor(33, 7);
  Screenshot original = f.Shot();
  f.drawing.SaveRegion(3, 10, 2, 34, 24);
  EXPECT_EQ(f.Shot(), original) << "saving changes nothing";

  f.FillPattern(5);
  f.machine.screen.PlaceCursor(1, 1);
  Screenshot expected = f.Shot();
  for (int row = 2; row <= 24; ++row) {
    for (int column = 10; column <= 34; ++column) {
      // The expected screen is the new pattern with only the saved rectangle taken from the old
      // one, so restoring too much fails as well as restoring too little.
      CellOf(expected, column, row) = CellOf(original, column, row);
    }
  }
  f.drawing.RestoreRegion(3, 10, 2, 34, 24);
  EXPECT_EQ(f.Shot(), expected);
  EXPECT_EQ(f.machine.screen.CursorColumn(), 33);
  EXPECT_EQ(f.machine.screen.CursorRow(), 7);
}

TEST(Regions, ABlinkingCellComesBackSteadyInItsColours) {
  ScreenFixture f;
  // Foreground 30 is colour 14 plus 16 for blinking; only the 14 comes back.
  f.machine.screen.Set(40, 12, Cell{'!', MakeAttribute(30, 4)});
  f.drawing.SaveRegion(2, 2, 8, 79, 17);
  f.drawing.FillArea(2, 8, 79, 17, 0, 0, ' ');
  f.drawing.RestoreRegion(2, 2, 8, 79, 17);
  EXPECT_EQ(f.machine.screen.At(40, 12), (Cell{'!', MakeAttribute(14, 4)}));
}

TEST(Regions, TheWholeScreenIncludingItsLastCellComesBackWithoutScrolling) {
  ScreenFixture f;
  // Starts on the last cell, where ordinary output could scroll the screen up a row.
  f.machine.screen.PlaceCursor(80, 25);
  const Screenshot original = f.Shot();
  f.drawing.SaveRegion(6, 1, 1, 80, 25);
  f.drawing.FillArea(1, 1, 80, 25, 7, 0, ' ');
  f.machine.screen.PlaceCursor(1, 1);
  f.drawing.RestoreRegion(6, 1, 1, 80, 25);
  EXPECT_EQ(f.Shot(), original);
  EXPECT_EQ(f.machine.screen.CursorColumn(), 80);
  EXPECT_EQ(f.machine.screen.CursorRow(), 25);
}

TEST(Regions, EachOfTheSevenSlotsKeepsItsOwnCopy) {
  ScreenFixture f;
  std::vector<Screenshot> saved;
  // All seven slots are filled before the first is read, so slots sharing storage would show.
  for (int slot = 0; slot < 7; ++slot) {
    f.FillPattern(slot * 7);
    f.machine.screen.PlaceCursor(slot + 1, slot + 2);
    saved.push_back(f.Shot());
    f.drawing.SaveRegion(slot, 1, 1, 80, 25);
  }
  for (int slot = 6; slot >= 0; --slot) {
    f.drawing.RestoreRegion(slot, 1, 1, 80, 25);
    EXPECT_EQ(f.Shot(), saved[slot]) << "slot " << slot;
    EXPECT_EQ(f.machine.screen.CursorColumn(), slot + 1) << "slot " << slot;
    EXPECT_EQ(f.machine.screen.CursorRow(), slot + 2) << "slot " << slot;
  }
}

}  // namespace
}  // namespace screen::testing
