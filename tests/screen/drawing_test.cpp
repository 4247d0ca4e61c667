/*
 * Checks the drawing routines cell by cell on a simulated screen. Many tests copy the screen,
 * write the expected cells into the copy, make the drawing call and compare the two whole screens,
 * so a stray cell anywhere fails as surely as a wrong one inside the area. The copy has to be
 * taken before the call. Table cases each get a fresh fixture, so colours, cursor and cells do not
 * carry over from one case to the next.
 */
#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace screen::testing {
namespace {

// Rows of expected cells starting at a column; '~' marks a cell that must keep what it had.
struct ExpectedRows {
  // Columns and rows count from 1, as on the 80 by 25 screen.
  int left;
  int top;
  std::vector<std::string> rows;
};

// Works on its own copy of the shot and returns it. One attribute serves all the cells it writes,
// and since '~' means "leave alone", a real tilde cannot be expected.
Screenshot Expect(Screenshot shot, const ExpectedRows& expected, std::uint8_t attribute) {
  for (std::size_t r = 0; r < expected.rows.size(); ++r) {
    const std::string& row = expected.rows[r];
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (row[c] == '~') continue;
      // The cast through an unsigned byte keeps codes above 127 right where char is signed: '\xB1'
      // becomes 177.
      CellOf(shot, expected.left + static_cast<int>(c), expected.top + static_cast<int>(r)) =
          Cell{static_cast<std::uint8_t>(row[c]), attribute};
    }
  }
  return shot;
}

std::string Letters(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text.push_back(static_cast<char>('a' + i % 26));
  return text;
}

struct PrintCase {
  const char* name;
  std::string text;
  int left, top, right, bottom;
  ExpectedRows expected;
  // Where the cursor stands after printing: just past the last character, or on column 80 when the
  // text ends there.
  int cursorColumn, cursorRow;
};

TEST(PrintArea, WrapsByCharacterAndDropsWhatDoesNotFit) {
  // Columns 7 to 74 make 68 cells, so the last two of these letters find no room.
  const std::string seventy = Letters(70);
  // clang-format off
  const PrintCase cases[] = {
      {"one row of 68 cells shows 68 of 70", seventy, 7, 5, 74, 5,
       {7, 5, {seventy.substr(0, 68) + "~"}}, 75, 5},
      {"wraps at the right edge", "abcdefgh", 10, 3, 12, 5,
       {9, 2, {"~~~~~", "~abc~", "~def~", "~gh~~", "~~~~~"}}, 12, 5},
      {"a text reaching the last cell is printed whole", "abcdefghi", 10, 3, 12, 5,
       {9, 2, {"~~~~~", "~abc~", "~def~", "~ghi~", "~~~~~"}}, 13, 5},
      {"a longer text is cut at the last cell", "abcdefghijk", 10, 3, 12, 5,
       {9, 2, {"~~~~~", "~abc~", "~def~", "~ghi~", "~~~~~"}}, 13, 5},
      {"byte 10 is a glyph, not a line break", std::string("a\nb", 3), 10, 3, 14, 4,
       {10, 3, {"a\x7F" "b~~", "~~~~~"}}, 13, 3},
      {"byte 0 shows as the shade", std::string("a\0b", 3), 10, 3, 14, 4,
       {10, 3, {"a\xB1" "b~~"}}, 13, 3},
      {"the last cell of the screen does not scroll", "xyz", 78, 25, 80, 25,
       {78, 24, {"~~~", "xyz"}}, 80, 25},
  };
  // clang-format on
  for (const PrintCase& c : cases) {
    ScreenFixture f;
    // None of the cases ends at this position, so a cursor that was not moved fails.
    f.machine.screen.PlaceCursor(40, 20);
    const Screenshot expected = Expect(f.Shot(), c.expected, MakeAttribute(14, 4));
    f.drawing.PrintArea(c.text, c.left, c.top, c.right, c.bottom, 14, 4);
    EXPECT_EQ(f.Shot(), expected) << c.name;
    EXPECT_EQ(f.machine.screen.CursorColumn(), c.cursorColumn) << c.name;
    EXPECT_EQ(f.machine.screen.CursorRow(), c.cursorRow) << c.name;
  }
}

TEST(PrintArea, EmptyTextPrintsNothingButSetsTheColours) {
  ScreenFixture f;
  const Screenshot before = f.Shot();
  f.drawing.PrintArea("", 10, 3, 20, 5, 14, 4);
  EXPECT_EQ(f.Shot(), before);
  // Later printing uses the current attribute, so the colours must change even though no cell did.
  EXPECT_EQ(f.machine.screen.Attribute(), MakeAttribute(14, 4));
}

// Like PrintCase but without a cursor position, which the PrintLines cases leave unchecked.
struct LinesCase {
  const char* name;
  std::string text;
  int left, top, right, bottom;
  ExpectedRows expected;
};

TEST(PrintLines, SemicolonBreaksTheRowAndOtherCodesAreSkipped) {
  // clang-format off
  const LinesCase cases[] = {
      {"semicolon starts the next row", "ab;cd", 10, 3, 14, 5,
       {10, 3, {"ab~~~", "cd~~~", "~~~~~"}}},
      {"semicolons in a row leave rows untouched", ";;x", 10, 3, 14, 5,
       {10, 3, {"~~~~~", "~~~~~", "x~~~~"}}},
      {"a semicolon on the last row ends the printing", "ab;cd", 10, 3, 14, 3,
       {10, 3, {"ab~~~", "~~~~~"}}},
      {"codes outside 32 to 126 keep their cell but take its place",
       std::string("a\x01" "b\xFF" "c\nd\0e", 9), 10, 3, 19, 3,
       {10, 3, {"a~b~c~d~e~"}}},
      {"still wraps at the right edge", "abcdefg", 10, 3, 14, 4,
       {10, 3, {"abcde", "fg~~~", "~~~~~"}}},
      {"a semicolon right after a full row leaves the next row blank", "abcde;f", 10, 3, 14, 5,
       {10, 3, {"abcde", "~~~~~", "f~~~~"}}},
  };
  // clang-format on
  for (const LinesCase& c : cases) {
    // In a five-column area "abcde;f" fills row 3 and has already wrapped to row 4 when the
    // semicolon comes; that moves on once more, so "f" lands on row 5. On the last row a semicolon
    // leaves nowhere to go, and the rest is dropped.
    ScreenFixture f;
    const Screenshot expected = Expect(f.Shot(), c.expected, MakeAttribute(15, 2));
    f.drawing.PrintLines(c.text, c.left, c.top, c.right, c.bottom, 15, 2);
    EXPECT_EQ(f.Shot(), expected) << c.name;
  }
}

TEST(FillArea, FillsTheRectangleAndKeepsTheCursor) {
  ScreenFixture f;
  f.machine.screen.PlaceCursor(7, 9);
  const Screenshot expected = Expect(
      f.Shot(), {1, 1, {std::string(80, '\xB1'), std::string(80, '\xB1')}}, MakeAttribute(15, 1));
  // 177 is the code written as '\xB1' in the expected rows.
  f.drawing.FillArea(1, 1, 80, 2, 15, 1, 177);
  EXPECT_EQ(f.Shot(), expected);
  EXPECT_EQ(f.machine.screen.CursorColumn(), 7);
  EXPECT_EQ(f.machine.screen.CursorRow(), 9);
}

TEST(DrawWindow, PutsEachFramePartInItsPlaceAndFillsTheInside) {
  ScreenFixture f;
  f.machine.screen.PlaceCursor(2, 2);
  // Distinct letters for the six frame parts show that each goes to its own place.
  const Screenshot expected =
      Expect(f.Shot(), {19, 8, {"~~~~~~~", "~AFFFB~", "~E...E~", "~E...E~", "~CFFFD~", "~~~~~~~"}},
             MakeAttribute(10, 2));
  // The frame string is read by position: top left, top right, bottom left, bottom right, the two
  // sides, then the top and bottom edges. The corners lie on the given coordinates, so this window
  // has an inside of three columns by two rows.
  f.drawing.DrawWindow(20, 9, 24, 12, 10, 2, '.', "ABCDEF");
  EXPECT_EQ(f.Shot(), expected);
  EXPECT_EQ(f.machine.screen.CursorColumn(), 2);
  EXPECT_EQ(f.machine.screen.CursorRow(), 2);
}

struct StatusCase {
  const char* name;
  std::string text;
  int row;
  Alignment align;
  // Holds all 80 columns, so anything left over from the old row fails the case.
  std::string expectedRow;
};

TEST(StatusLine, ClearsTheRowAndPrintsAtMost79Characters) {
  const std::string seventyNine = Letters(79);
  const std::string eightyFive = Letters(85);
  // The 80 - 26 = 54 free columns split into 27 on each side.
  const std::string loaded = "NO DOOM ENTRY TABLE LOADED";  // 26 characters, from column 28
  const StatusCase cases[] = {
      {"from column 1 on row 25", "FILE: X", 25, Alignment::kLeft,
       "FILE: X" + std::string(73, ' ')},
      {"centred on row 25", loaded, 25, Alignment::kCentred,
       std::string(27, ' ') + loaded + std::string(27, ' ')},
      {"centred on row 1", loaded, 1, Alignment::kCentred,
       std::string(27, ' ') + loaded + std::string(27, ' ')},
      {"79 characters are printed whole", seventyNine, 25, Alignment::kLeft, seventyNine + " "},
      {"85 characters show their first 79", eightyFive, 25, Alignment::kLeft,
       eightyFive.substr(0, 79) + " "},
      {"an empty text leaves a blank row", "", 25, Alignment::kLeft, std::string(80, ' ')},
  };
  for (const StatusCase& c : cases) {
    ScreenFixture f;
    const Screenshot expected = Expect(f.Shot(), {1, c.row, {c.expectedRow}}, MakeAttribute(11, 1));
    f.drawing.StatusLine(c.text, c.row, c.align, 11, 1);
    EXPECT_EQ(f.Shot(), expected) << c.name;
  }
}

TEST(Panels, DrawTheFixedWindowsWithCentredTitles) {
  ScreenFixture f;
  // Read before the panels are drawn, to show that the column beside the frame keeps its cell.
  const Cell leftOfPanel = f.machine.screen.At(2, 3);
  f.drawing.UpperPanel("ENTRY: 12");
  f.drawing.LowerPanel("ENTRY VIEW");
  const platform::TextScreen& screen = f.machine.screen;
  EXPECT_EQ(screen.At(3, 3), (Cell{218, MakeAttribute(9, 1)}));
  EXPECT_EQ(screen.At(78, 11), (Cell{217, MakeAttribute(9, 1)}));
  EXPECT_EQ(screen.At(3, 13), (Cell{218, MakeAttribute(9, 1)}));
  EXPECT_EQ(screen.At(78, 23), (Cell{217, MakeAttribute(9, 1)}));
  EXPECT_EQ(f.machine.RowText(4, 4, 77), std::string(74, ' '));
  EXPECT_EQ(screen.At(2, 3), leftOfPanel);
  // "ENTRY: 12" is 9 characters: 36 - 4.5 rounds to 36; "ENTRY VIEW" starts at 36 too.
  EXPECT_EQ(f.machine.RowText(3, 35, 45),
            "\xC4"
            "ENTRY: 12\xC4");
  EXPECT_EQ(screen.At(36, 3).attribute, MakeAttribute(14, 1));
  EXPECT_EQ(f.machine.RowText(13, 35, 46),
            "\xC4"
            "ENTRY VIEW\xC4");
  EXPECT_TRUE(f.AllAttributes(36, 13, 45, 13, MakeAttribute(14, 1)));
}

// The window's corners are on columns 10 and 34, which leaves 23 columns for a title. "LOAD FROM
// EXE" has 13 characters, so 5 columns stay free on each side and it starts at column 16. The 28
// characters of the longest title are cut to 23, the last of them a space.
TEST(PrintTitle, StaysBetweenTheCornersOfItsFrame) {
  struct TitleCase {
    const char* name;
    std::string title;
    ExpectedRows expected;  // row 2, columns 9 to 35 of a window on columns 10 to 34
  };
  // clang-format off
  const TitleCase cases[] = {
      {"a short title is centred", "LOAD FROM EXE",
       {9, 2, {"~~~~~~~LOAD FROM EXE~~~~~~~"}}},
      {"one that fills the inside starts after the corner", Letters(23),
       {9, 2, {"~~" + Letters(23) + "~~"}}},
      {"a longer one is cut at the right corner", "UNMODIFIED EXE FOR THE PATCH",
       {9, 2, {"~~UNMODIFIED EXE FOR THE ~~"}}},
  };
  // clang-format on
  for (const TitleCase& c : cases) {
    ScreenFixture f;
    // The frame must be on the screen before the shot is taken, so that '~' stands for frame cells
    // the title has to leave alone.
    f.drawing.DrawWindow(10, 2, 34, 24, 9, 1, ' ', f.drawing.FrameCharacters());
    const Screenshot expected = Expect(f.Shot(), c.expected, MakeAttribute(14, 1));
    f.drawing.PrintTitle(c.title, 10, 34, 2, 14, 1);
    EXPECT_EQ(f.Shot(), expected) << c.name;
  }
}

TEST(StartPalette, GivesEntriesOneToSevenTheirDimShades) {
  ScreenFixture f;
  f.drawing.StartPalette();
  // Pairs of palette entry and value, the value being eight times the entry. The whole call list
  // is compared, so an extra call, such as one for entry 0, or another order fails too.
  const std::vector<std::pair<int, int>> expected = {{1, 8},  {2, 16}, {3, 24}, {4, 32},
                                                     {5, 40}, {6, 48}, {7, 56}};
  EXPECT_EQ(f.machine.palette.calls, expected);
}

}  // namespace
}  // namespace screen::testing
