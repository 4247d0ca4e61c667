/*
 * Draws text screens through the display onto recorded console calls, and checks both the
 * WriteCells calls and the cells that end up in the buffer. The fixture makes a buffer and opens
 * the display on it; a test then sets cells, passes a time to Show and reads the log. A new window
 * is set in the recorder first and announced with WindowChanged. Positions in the text screen
 * start at 1, those in the buffer at 0.
 */
#include "platform/win32/console_display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "recording_console_calls.h"

namespace platform {
namespace {

using support::RecordingConsoleCalls;
using Lines = std::vector<std::string>;

// The order of the members matters: calls must exist before it makes the buffer and before the
// display is built on it.
struct DisplayFixture : ::testing::Test {
  RecordingConsoleCalls calls;
  ConsoleHandle buffer = calls.CreateScreenBuffer();
  ConsoleDisplay display{calls};
  TextScreen screen;

  void SetUp() override {
    calls.log.clear();
    display.Open(buffer);
  }
  Lines Writes() const { return calls.CallsNamed("WriteCells"); }
  // A time in the shown and in the hidden half of the blink.
  static double Shown(int period) { return period * 2 * ConsoleDisplay::kBlinkHalfPeriod + 0.01; }
  static double Hidden(int period) { return Shown(period) + ConsoleDisplay::kBlinkHalfPeriod; }
};

TEST_F(DisplayFixture, TheFirstShowWritesTheWholeScreenInOneCallAfterClearingTheWindow) {
  calls.window = ConsoleWindow{0, 0, 80, 25};
  display.WindowChanged();
  display.Show(screen, Shown(0));
  // The first write clears the window and the second draws the screen; they look alike because the
  // window is exactly 80 by 25.
  EXPECT_EQ(Writes(), (Lines{"WriteCells(own1, 0, 0, 80, 25)", "WriteCells(own1, 0, 0, 80, 25)"}));
  display.Show(screen, Shown(0));
  EXPECT_EQ(Writes().size(), 2u);
}

TEST_F(DisplayFixture, CellsShowTheirCodePage437GlyphsAndAttributes) {
  struct Case {
    std::uint8_t byte;
    std::uint8_t attribute;
    char16_t glyph;
  };
  const Case cases[] = {{'A', 0x1F, u'A'},       {0, 0x07, u' '},         {1, 0x70, u'\u263A'},
                        {10, 0x4E, u'\u25D9'},   {27, 0x07, u'\u2190'},   {127, 0x07, u'\u2302'},
                        {0xC9, 0x1B, u'\u2554'}, {0xB0, 0x03, u'\u2591'}, {0xFF, 0x07, u'\u00A0'},
                        {0x82, 0x0F, u'\u00E9'}, {0xE1, 0x7F, u'\u00DF'}};
  int column = 1;
  for (const Case& c : cases) screen.Set(column++, 3, Cell{c.byte, c.attribute});
  display.Show(screen, Shown(0));
  // What was set at column 1, row 3 of the screen is read at column 0, row 2 of the buffer.
  column = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(calls.CellAt(buffer, column++, 2), (ConsoleCell{c.glyph, c.attribute}))
        << int(c.byte);
  }
}

// A file name's character that code page 437 lacks is shown as itself; one beyond a single
// UTF-16 unit shows the cell's stand-in byte.
TEST_F(DisplayFixture, CellsOfCharactersTheCodePageLacksShowThemselves) {
  screen.Set(1, 4, Cell{'?', 0x1F, U'\u0416'});
  screen.Set(2, 4, Cell{'?', 0x1F, U'\U0001F600'});
  screen.Set(3, 4, Cell{142, 0x1F});
  display.Show(screen, Shown(0));
  EXPECT_EQ(calls.CellAt(buffer, 0, 3), (ConsoleCell{u'\u0416', 0x1F}));
  EXPECT_EQ(calls.CellAt(buffer, 1, 3), (ConsoleCell{u'?', 0x1F}));
  EXPECT_EQ(calls.CellAt(buffer, 2, 3), (ConsoleCell{u'\u00C4', 0x1F}));
}

TEST_F(DisplayFixture, OnlyChangedRowsAreWrittenEachRunOfRowsInOneCall) {
  display.Show(screen, Shown(0));
  calls.log.clear();
  screen.Set(1, 5, Cell{'x', 0x07});
  screen.Set(80, 6, Cell{'y', 0x07});
  screen.Set(40, 10, Cell{'z', 0x07});
  screen.PlaceCursor(3, 20);  // the cursor alone changes no cell
  display.Show(screen, Shown(0));
  // Rows 5 and 6 adjoin and go out at full width as one block, 2 rows high from row 4; row 10
  // stands apart and gets its own call.
  EXPECT_EQ(Writes(), (Lines{"WriteCells(own1, 0, 4, 80, 2)", "WriteCells(own1, 0, 9, 80, 1)"}));
  EXPECT_EQ(calls.CellAt(buffer, 79, 5).character, u'y');
  // Setting a cell to what it shows already writes nothing.
  calls.log.clear();
  screen.Set(1, 5, Cell{'x', 0x07});
  display.Show(screen, Shown(0));
  EXPECT_TRUE(Writes().empty());
}

TEST_F(DisplayFixture, TheCellsSitAtTheTopLeftOfTheVisibleWindow) {
  calls.window = ConsoleWindow{5, 300, 120, 30};
  display.WindowChanged();
  screen.Set(1, 1, Cell{'#', 0x07});
  display.Show(screen, Shown(0));
  // Clearing covers the whole 120 by 30 window, while the screen takes 80 by 25 cells from the
  // same corner.
  EXPECT_EQ(Writes(),
            (Lines{"WriteCells(own1, 5, 300, 120, 30)", "WriteCells(own1, 5, 300, 80, 25)"}));
  EXPECT_EQ(calls.CellAt(buffer, 5, 300).character, u'#');
}

TEST_F(DisplayFixture, BlinkingCellsHideTheirGlyphInTurnOverTheirBackground) {
  // 0x80 is the blink bit. It is kept from the console, where it would brighten the background:
  // 0xCE is written as 0x4E.
  screen.Set(10, 1, Cell{'B', 0x80 | 0x4E});  // blinking yellow on red
  screen.Set(11, 1, Cell{'s', 0x4E});         // steady
  display.Show(screen, Shown(0));
  EXPECT_EQ(calls.CellAt(buffer, 9, 0), (ConsoleCell{u'B', 0x4E}));  // never a bright background
  // The answer is a point in time and not a wait: asked at 0.01, it gives the end of the first
  // half.
  EXPECT_EQ(display.NextBlinkChange(Shown(0)), ConsoleDisplay::kBlinkHalfPeriod);

  calls.log.clear();
  display.Show(screen, Hidden(0));
  EXPECT_EQ(Writes(), (Lines{"WriteCells(own1, 0, 0, 80, 1)"}));
  EXPECT_EQ(calls.CellAt(buffer, 9, 0), (ConsoleCell{u' ', 0x4E}));
  EXPECT_EQ(calls.CellAt(buffer, 10, 0), (ConsoleCell{u's', 0x4E}));

  display.Show(screen, Hidden(0) + 0.05);  // the same half: nothing to do
  EXPECT_EQ(Writes().size(), 1u);
  display.Show(screen, Shown(1));
  EXPECT_EQ(calls.CellAt(buffer, 9, 0), (ConsoleCell{u'B', 0x4E}));
  EXPECT_EQ(Writes().size(), 2u);
}

TEST_F(DisplayFixture, WithoutBlinkingCellsTimeChangesNothing) {
  screen.Set(10, 1, Cell{'B', 0x4E});
  display.Show(screen, Shown(0));
  EXPECT_TRUE(std::isinf(display.NextBlinkChange(Shown(0))));
  calls.log.clear();
  display.Show(screen, Hidden(0));
  display.Show(screen, Shown(7));
  EXPECT_TRUE(Writes().empty());
}

TEST_F(DisplayFixture, ASmallWindowShowsTheNoticeUntilItIsLargeEnough) {
  struct Case {
    const char* what;
    ConsoleWindow window;
  };
  const Case small[] = {
      {"too narrow", {0, 0, 79, 40}}, {"too low", {0, 0, 132, 24}}, {"tiny", {2, 7, 20, 2}}};
  for (const Case& c : small) {
    calls.log.clear();
    calls.window = c.window;
    display.WindowChanged();
    screen.Set(1, 1, Cell{'A', 0x1F});
    display.Show(screen, Shown(0));
    const std::string write =
        "WriteCells(own1, " + std::to_string(c.window.left) + ", " + std::to_string(c.window.top) +
        ", " + std::to_string(c.window.columns) + ", " + std::to_string(c.window.rows) + ")";
    EXPECT_EQ(Writes(), (Lines{write})) << c.what;
    // This is the offset of the last column read, not a count. The notice's first line has 32
    // characters: 79 columns show it whole, with offset 31, and 20 columns cut it to "The console
    // window i", with offset 19.
    const int width = std::min(c.window.columns, 32) - 1;
    EXPECT_EQ(calls.RowText(buffer, c.window.top, c.window.left, c.window.left + width),
              std::u16string(u"The console window is too small.").substr(0, width + 1))
        << c.what;
    // While it stays small, drawing shows nothing more.
    screen.Set(2, 2, Cell{'B', 0x1F});
    display.Show(screen, Shown(0));
    EXPECT_EQ(Writes().size(), 1u) << c.what;
  }
  // The last window starts at column 2, row 7, so the notice's second line is in row 8, cut to 20
  // characters.
  EXPECT_EQ(calls.RowText(buffer, 8, 2, 21), u"Please enlarge it to");

  calls.log.clear();
  calls.window = ConsoleWindow{0, 0, 80, 25};
  display.WindowChanged();
  display.Show(screen, Shown(0));
  EXPECT_EQ(Writes(), (Lines{"WriteCells(own1, 0, 0, 80, 25)", "WriteCells(own1, 0, 0, 80, 25)"}));
  // Cells set while the window was small appear now, and the notice is gone: column 1 of row 0 is
  // blank again.
  EXPECT_EQ(calls.CellAt(buffer, 0, 0), (ConsoleCell{u'A', 0x1F}));
  EXPECT_EQ(calls.CellAt(buffer, 1, 1), (ConsoleCell{u'B', 0x1F}));
  EXPECT_EQ(calls.CellAt(buffer, 1, 0), (ConsoleCell{u' ', 0x07}));
}

}  // namespace
}  // namespace platform
