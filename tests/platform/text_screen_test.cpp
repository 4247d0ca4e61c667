#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include "platform/headless_console.h"

namespace platform {
namespace {

TEST(TextScreen, AttributeHoldsForegroundBackgroundAndBlink) {
  EXPECT_EQ(MakeAttribute(14, 1), 0x1E);
  // Foreground 30 is 16 + 14: the 16 becomes the blink bit 0x80, background 4 becomes 0x40 and 14
  // stays 0x0E, together 0xCE.
  EXPECT_EQ(MakeAttribute(30, 4), 0xCE);  // blinking yellow on red
  EXPECT_EQ(MakeAttribute(15, 7), 0x7F);
}

TEST(TextScreen, AttributeSplitsIntoForegroundBackgroundAndBlink) {
  struct Case {
    std::uint8_t attribute;
    int foreground, background;
    bool blink;
  };
  for (const Case& c : {Case{0x07, 7, 0, false}, Case{0xCE, 14, 4, true}, Case{0x1B, 11, 1, false},
                        Case{0xFF, 15, 7, true}, Case{0x80, 0, 0, true}, Case{0x70, 0, 7, false}}) {
    const AttributeParts parts = PartsOf(c.attribute);
    // The attribute is widened to int so that a failure prints a number, not a character.
    EXPECT_EQ(parts.foreground, c.foreground) << int{c.attribute};
    EXPECT_EQ(parts.background, c.background) << int{c.attribute};
    EXPECT_EQ(parts.blink, c.blink) << int{c.attribute};
  }
  // Every foreground and background must survive the round trip, with 16 to 31 coming back as 0 to
  // 15 plus blink.
  for (int foreground = 0; foreground < 32; ++foreground) {
    for (int background = 0; background < 8; ++background) {
      const AttributeParts parts = PartsOf(MakeAttribute(foreground, background));
      EXPECT_EQ(parts.foreground, foreground & 15);
      EXPECT_EQ(parts.background, background);
      EXPECT_EQ(parts.blink, foreground >= 16);
    }
  }
}

TEST(TextScreen, WritingTheLastCellNeverScrolls) {
  TextScreen screen;
  screen.SetColours(11, 1);
  screen.PlaceCursor(1, 1);
  screen.WriteCharacter('T');
  screen.PlaceCursor(80, 25);
  screen.WriteCharacter('X');
  // Had the last write scrolled the screen, the T would have left the top row.
  EXPECT_EQ(screen.At(1, 1).character, 'T');
  EXPECT_EQ(screen.At(80, 25), (Cell{'X', 0x1B}));
  EXPECT_EQ(screen.CursorRow(), 25);
}

TEST(TextScreen, WritingPastColumn80GoesToTheNextRow) {
  TextScreen screen;
  screen.PlaceCursor(80, 3);
  screen.WriteCharacter('a');
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 4);
}

// A cell keeps every code point a foreign character can have, to the last plane, beside its
// stand-in byte and its attribute, and gives each back as written.
TEST(TextScreen, ACellKeepsItsCharacterAttributeAndCodePoint) {
  struct Case {
    std::uint8_t character;
    int foreground, background;
    char32_t unicode;
  };
  const Case cases[] = {
      {'?', 15, 7, U'\u0416'},
      {'?', 31, 7, U'\U0001F600'},
      {'?', 0, 0, U'\U0010FFFF'},
      {'?', 12, 4, U'\U000FFFFD'},
      {219, 31, 7, 0},
      {0, 0, 0, 0},
  };
  TextScreen screen;
  screen.PlaceCursor(1, 1);
  for (const Case& c : cases) {
    screen.SetColours(c.foreground, c.background);
    screen.WriteCharacter(c.character, c.unicode);
  }
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const Case& c = cases[i];
    const Cell cell = screen.At(1 + i, 1);
    EXPECT_EQ(cell.character, c.character) << i;
    EXPECT_EQ(cell.attribute, MakeAttribute(c.foreground, c.background)) << i;
    EXPECT_EQ(cell.unicode, c.unicode) << i;
  }
}

TEST(TextScreen, RevisionMovesOnlyOnChange) {
  TextScreen screen;
  auto before = screen.Revision();
  // Writing back a cell's own content is no change, so the revision must stand still.
  screen.Set(5, 5, screen.At(5, 5));
  EXPECT_EQ(screen.Revision(), before);
  screen.Set(5, 5, Cell{'z', 0x07});
  EXPECT_GT(screen.Revision(), before);
}

// A rectangle fill writes the cells inside it that lie on the screen, in the current colours,
// and nothing else: not the cursor, not a cell outside, and no revision when it changes nothing.
TEST(TextScreen, FillingARectangleWritesOnlyItsCellsOnTheScreen) {
  struct Case {
    int left, top, right, bottom;
    int firstColumn, firstRow, lastColumn, lastRow;  // what is on the screen; empty: 0
  };
  const Case cases[] = {
      {3, 3, 78, 11, 3, 3, 78, 11},      // a panel's inside
      {1, 1, 80, 25, 1, 1, 80, 25},      // the whole screen
      {-5, 24, 3, 30, 1, 24, 3, 25},     // off the bottom left corner
      {79, 0, 90, 1, 79, 1, 80, 1},      // off the top right corner
      {40, 10, 40, 10, 40, 10, 40, 10},  // one cell
      {50, 5, 49, 9, 0, 0, 0, 0},        // no columns
      {81, 1, 90, 25, 0, 0, 0, 0},       // right of the screen
  };
  for (const Case& c : cases) {
    TextScreen screen;
    screen.SetColours(14, 1);
    screen.PlaceCursor(7, 8);
    const std::uint64_t before = screen.Revision();
    screen.FillRectangle(c.left, c.top, c.right, c.bottom, 0xB1);
    const bool fills = c.firstColumn != 0;
    EXPECT_EQ(screen.Revision() != before, fills) << c.left << "," << c.top;
    EXPECT_EQ(screen.CursorColumn(), 7);
    EXPECT_EQ(screen.CursorRow(), 8);
    for (int row = 1; row <= TextScreen::kRows; ++row) {
      for (int column = 1; column <= TextScreen::kColumns; ++column) {
        const bool inside = fills && column >= c.firstColumn && column <= c.lastColumn &&
                            row >= c.firstRow && row <= c.lastRow;
        const Cell expected = inside ? Cell{0xB1, 0x1E} : Cell{};
        ASSERT_EQ(screen.At(column, row), expected)
            << "fill " << c.left << "," << c.top << " to " << c.right << "," << c.bottom
            << ": cell " << column << "," << row;
      }
    }
    // The same fill again changes nothing.
    const std::uint64_t filled = screen.Revision();
    screen.FillRectangle(c.left, c.top, c.right, c.bottom, 0xB1);
    EXPECT_EQ(screen.Revision(), filled);
  }
}

// A fill over cells that hold foreign characters clears their code points, and a cell whose
// code point was cleared equals one that never had one, to the last byte.
TEST(TextScreen, AFillClearsForeignCharactersWhole) {
  TextScreen screen;
  screen.PlaceCursor(10, 2);
  screen.WriteCharacter('?', 0x10FFFF);
  screen.WriteCharacter('?', 0x1F600);
  screen.SetColours(7, 0);
  screen.FillRectangle(1, 2, 80, 2, ' ');
  EXPECT_EQ(screen.At(10, 2), Cell{});
  EXPECT_EQ(screen.At(11, 2), Cell{});
  Cell written{'?', 0x07, 0x10FFFF};
  written.unicode = 0;
  written.character = ' ';
  EXPECT_EQ(written, Cell{});
}

TEST(ScriptedKeyboard, IdlePollsMoveTheClockAndRunOutLoudly) {
  HeadlessConsole machine;
  machine.keyboard.set_idle_limit(10);
  machine.keyboard.Type("a");
  double start = machine.clock.SecondsSinceMidnight();
  EXPECT_EQ(machine.keyboard.ReadKey(), "a");
  EXPECT_EQ(machine.keyboard.ReadKey(), "");
  EXPECT_GT(machine.clock.SecondsSinceMidnight(), start);
  EXPECT_THROW(
      {
        for (int i = 0; i < 20; ++i) {
          // Waiting before each read keeps PolledWithoutWaiting out of the way, so what ends the
          // loop is the idle limit of 10, well within 20 rounds.
          machine.keyboard.WaitForKey(0.01);
          machine.keyboard.ReadKey();
        }
      },
      KeyScriptExhausted);
}

// A loop that reads the keyboard over and over without waiting would keep a terminal's
// processor busy; one empty read after a key or a wait (dropping a waiting key) is fine.
TEST(ScriptedKeyboard, AnEmptyReadWithoutAWaitSinceTheLastOneFails) {
  HeadlessConsole machine;
  // These empty polls come before the "a", so the first reads find nothing although a key is still
  // to come.
  machine.keyboard.Idle(5);
  machine.keyboard.Type("a");
  EXPECT_EQ(machine.keyboard.ReadKey(), "");
  machine.keyboard.WaitForKey(Keyboard::kNoDeadline);
  EXPECT_FALSE(machine.keyboard.KeyWaiting());
  // The empty KeyWaiting above has used up what the wait allowed, so this empty read counts as
  // polling.
  EXPECT_THROW(machine.keyboard.ReadKey(), PolledWithoutWaiting);
  machine.keyboard.WaitForKey(0.5);
  EXPECT_EQ(machine.keyboard.ReadKey(), "");
  for (int i = 0; i < 2; ++i) {
    machine.keyboard.WaitForKey(0.5);
    machine.keyboard.KeyWaiting();
  }
  EXPECT_EQ(machine.keyboard.ReadKey(), "a");
  EXPECT_EQ(machine.keyboard.ReadKey(), "") << "the first empty read after a key";
  // Waits are recorded in call order with their time limits: the endless one, the one before the
  // second empty read, and two from the loop.
  EXPECT_EQ(machine.keyboard.Waits(), (std::vector<double>{Keyboard::kNoDeadline, 0.5, 0.5, 0.5}));
}

// No key can end a wait for a key alone once the script is over: it fails at once.
TEST(ScriptedKeyboard, AWaitWithNoDeadlineAfterTheLastKeyRunsOutAtOnce) {
  HeadlessConsole machine;
  machine.keyboard.Type("a");
  machine.keyboard.WaitForKey(Keyboard::kNoDeadline);
  EXPECT_EQ(machine.keyboard.ReadKey(), "a");
  machine.keyboard.WaitForKey(0.2);  // a timed wait ends by itself
  EXPECT_THROW(machine.keyboard.WaitForKey(Keyboard::kNoDeadline), KeyScriptExhausted);
  // Only the read counts as a poll; the three waits do not.
  EXPECT_EQ(machine.keyboard.Polls(), 1);
}

TEST(ScriptedKeyboard, InsKeyFlipsTheToggle) {
  HeadlessConsole machine;
  machine.keyboard.TypeExtended(key::kIns);
  // The toggle flips when the key is read, not when it is queued.
  EXPECT_FALSE(machine.keyboard.InsertActive());
  EXPECT_TRUE(key::IsExtended(machine.keyboard.ReadKey(), key::kIns));
  EXPECT_TRUE(machine.keyboard.InsertActive());
}

}  // namespace
}  // namespace platform
