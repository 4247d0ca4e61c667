/*
 * Saves a rectangle of the screen into a numbered slot, draws over it, restores it and compares
 * the whole screen and the cursor with what they should be. Slots count from 0 to 6, columns and
 * rows from 1. The cursor position travels with the slot, so the tests move it between save and
 * restore to see it come back.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "screen_fixture.h"

namespace screen::testing {
namespace {

TEST(Regions, RestoreBringsBackTheRectangleAndTheCursorOnly) {
  ScreenFixture f;
  f.machine.screen.PlaceCursor(33, 7);
  Screenshot original = f.Shot();
  f.drawing.SaveRegion(3, 10, 2, 34, 24);
  EXPECT_EQ(f.Shot(), original) << "saving changes nothing";

  // Changes every part the restore could touch, so a restore that does nothing fails the
  // comparison.
  f.FillPattern(5);
  f.machine.screen.PlaceCursor(1, 1);
  Screenshot expected = f.Shot();
  // The expected screen is the new pattern with only columns 10 to 34 of rows 2 to 24 taken from
  // the old one, so cells restored outside the rectangle show up too.
  for (int row = 2; row <= 24; ++row) {
    for (int column = 10; column <= 34; ++column) {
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
  // Foreground 30 is colour 14 plus 16 for blinking; the restore gives back 14 on the same
  // background.
  f.machine.screen.Set(40, 12, Cell{'!', MakeAttribute(30, 4)});
  f.drawing.SaveRegion(2, 2, 8, 79, 17);
  f.drawing.FillArea(2, 8, 79, 17, 0, 0, ' ');
  f.drawing.RestoreRegion(2, 2, 8, 79, 17);
  EXPECT_EQ(f.machine.screen.At(40, 12), (Cell{'!', MakeAttribute(14, 4)}));
}

TEST(Regions, TheWholeScreenIncludingItsLastCellComesBackWithoutScrolling) {
  ScreenFixture f;
  // Writing the cell at 80,25 is what can make a text screen scroll, so the rectangle and the
  // cursor both reach it.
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
  for (int slot = 0; slot < 7; ++slot) {
    f.FillPattern(slot * 7);
    f.machine.screen.PlaceCursor(slot + 1, slot + 2);
    saved.push_back(f.Shot());
    f.drawing.SaveRegion(slot, 1, 1, 80, 25);
  }
  // Checked only after all seven saves, so slots that shared storage would show a later slot's
  // pattern.
  for (int slot = 6; slot >= 0; --slot) {
    f.drawing.RestoreRegion(slot, 1, 1, 80, 25);
    EXPECT_EQ(f.Shot(), saved[slot]) << "slot " << slot;
    EXPECT_EQ(f.machine.screen.CursorColumn(), slot + 1) << "slot " << slot;
    EXPECT_EQ(f.machine.screen.CursorRow(), slot + 2) << "slot " << slot;
  }
}

// A slot holds blanks in light grey on black and the cursor at 1,1 until it is saved into, and
// only its saved rectangle changes then; a slot number past the seven is refused.
TEST(Regions, ASlotHoldsBlanksUntilSavedAndTheSevenAreAll) {
  struct Case {
    int slot;
    bool savedFirst;
  };
  for (const Case c : {Case{0, false}, Case{4, false}, Case{6, true}}) {
    SCOPED_TRACE(c.slot);
    ScreenFixture f;
    f.FillPattern(3);
    f.machine.screen.PlaceCursor(20, 10);
    // Saves four cells and later restores all 2000: those four come from the pattern, the other
    // 1996 are the slot's blanks. The cursor at 20,10 is kept although it lies outside the saved
    // rectangle.
    if (c.savedFirst) f.drawing.SaveRegion(c.slot, 5, 5, 6, 6);
    const Screenshot pattern = f.Shot();
    f.drawing.RestoreRegion(c.slot, 1, 1, 80, 25);
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const bool saved = c.savedFirst && column >= 5 && column <= 6 && row >= 5 && row <= 6;
        const Cell expected = saved ? CellOf(pattern, column, row) : Cell{' ', MakeAttribute(7, 0)};
        EXPECT_EQ(f.machine.screen.At(column, row), expected) << column << "," << row;
      }
    }
    EXPECT_EQ(f.machine.screen.CursorColumn(), c.savedFirst ? 20 : 1);
    EXPECT_EQ(f.machine.screen.CursorRow(), c.savedFirst ? 10 : 1);
  }
  ScreenFixture f;
  // The numbers just past each end of the range, 7 and -1, are tried, one on each call.
  EXPECT_THROW(f.drawing.SaveRegion(7, 1, 1, 80, 25), std::out_of_range);
  EXPECT_THROW(f.drawing.RestoreRegion(-1, 1, 1, 80, 25), std::out_of_range);
}

}  // namespace
}  // namespace screen::testing
