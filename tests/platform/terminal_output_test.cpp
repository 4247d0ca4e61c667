// The bytes of a screen update: only what changed, and each change in the terminal's shortest
// command for it.
#include "platform/posix/terminal_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/posix/terminfo.h"

namespace platform {
namespace {

// Drives a TerminalOutput without a real screen and compares the bytes it would send. SetUpFor
// loads a terminal type's terminfo entry first, then lets the object set itself up and take a
// size; moves, looks and text gather bytes until Take hands them over and leaves none pending. The
// terminfo entry lives outside the object, so TearDown drops it before the next test.
class TerminalOutputTest : public ::testing::Test {
 protected:
  void SetUpFor(const char* terminalType, int rows = 25, int columns = 80) {
    ASSERT_TRUE(SetUpTerminfo(terminalType, STDOUT_FILENO)) << terminalType;
    output.SetUp();
    output.SetSize(rows, columns);
  }
  void TearDown() override { DropTerminfo(); }

  TerminalOutput output;
};

// Terminal colour numbers: 11 is a bright one, sent as 90 + (11 - 8) = 93, and background 4 is
// sent as 40 + 4 = 44.
constexpr CellLook kYellowOnBlue{11, 4};

TEST_F(TerminalOutputTest, MovesTakeTheShortestCommandFromWhereTheCursorStands) {
  struct Case {
    const char* name;
    int fromRow, fromColumn;  // -1: the cursor's place is unknown
    int toRow, toColumn;
    std::string bytes;
  };
  // Places count from 0 but the cursor address counts from 1, so row 4, column 9 is sent as 5;10.
  const Case cases[] = {
      {"from an unknown place", -1, -1, 4, 9, "\x1b[5;10H"},
      {"to where it stands", 4, 9, 4, 9, ""},
      {"one to the left", 4, 9, 4, 8, "\b"},
      {"a few to the right", 4, 9, 4, 12, "\x1b[3C"},
      {"to the row's start", 4, 9, 4, 0, "\r"},
      {"to another row", 4, 9, 7, 9, "\x1b[8;10H"},
  };
  SetUpFor("xterm-256color");
  for (const Case& c : cases) {
    output.Forget();
    if (c.fromRow >= 0) output.MoveTo(c.fromRow, c.fromColumn);
    // Throws away the bytes that led to the starting place, so that the comparison sees the second
    // move alone.
    output.Take();
    output.MoveTo(c.toRow, c.toColumn);
    EXPECT_EQ(output.Take(), c.bytes) << c.name;
    EXPECT_TRUE(output.KnowsCursor()) << c.name;
    EXPECT_EQ(output.CursorColumn(), c.toColumn) << c.name;
  }
}

TEST_F(TerminalOutputTest, ALookIsSentOnlyWhereItChangesAndStaysAfterwards) {
  SetUpFor("xterm-256color");
  output.SetLook(kYellowOnBlue);
  const std::string first = output.Take();
  EXPECT_NE(first.find("\x1b[93m"), std::string::npos) << first;
  EXPECT_NE(first.find("\x1b[44m"), std::string::npos) << first;
  output.SetLook(kYellowOnBlue);
  EXPECT_EQ(output.Take(), "") << "the same look again";
  output.SetLook(CellLook{11, 2});
  EXPECT_EQ(output.Take(), "\x1b[42m") << "only the background changed";
  CellLook bold{11, 2};
  bold.bold = true;
  output.SetLook(bold);
  EXPECT_EQ(output.Take(), "\x1b[1m");
  // Bold goes off only with a reset, which takes the colours with it: they come again.
  output.SetLook(CellLook{11, 2});
  EXPECT_EQ(output.Take(), "\x1b(B\x1b[m\x1b[93m\x1b[42m");
  // Line drawing is a character set with its own way back, so unlike bold it ends without a reset
  // and the colours stay.
  CellLook lines{11, 2};
  lines.lineDrawing = true;
  output.SetLook(lines);
  EXPECT_EQ(output.Take(), "\x1b(0");
  output.SetLook(CellLook{11, 2});
  EXPECT_EQ(output.Take(), "\x1b(B");
}

TEST_F(TerminalOutputTest, TypingOnARowNeedsNoCommands) {
  SetUpFor("xterm-256color");
  output.MoveTo(9, 20);
  output.SetLook(kYellowOnBlue);
  output.Take();
  // The last text is three bytes of UTF-8 but fills one cell: from column 20 the cursor ends at
  // 23, not 25.
  for (const char* text : {"a", "b", "\xe2\x96\x84"}) {
    output.MoveTo(output.CursorRow(), output.CursorColumn());
    output.SetLook(kYellowOnBlue);
    output.Put(text);
    EXPECT_EQ(output.Take(), text);
  }
  EXPECT_EQ(output.CursorColumn(), 23);
}

TEST_F(TerminalOutputTest, TheCursorIsUnknownAfterTheLastColumnAndTheLastCellScrollsWhereItWraps) {
  SetUpFor("xterm-256color", 25, 80);
  output.MoveTo(3, 79);
  output.Put("x");
  EXPECT_FALSE(output.KnowsCursor()) << "waiting to wrap";
  EXPECT_FALSE(output.ScrollsAt(24, 79)) << "xterm wraps only on the next character";
  DropTerminfo();
  SetUpFor("ansi", 25, 80);
  // Here the last cell wraps at once and scrolls the screen; the column before it and the row
  // above do not.
  EXPECT_TRUE(output.ScrollsAt(24, 79));
  EXPECT_FALSE(output.ScrollsAt(24, 78));
  EXPECT_FALSE(output.ScrollsAt(23, 79));
}

// The filled-in commands are kept between updates, but for one terminal only: set up for
// another, the same output object sends that terminal's commands.
TEST_F(TerminalOutputTest, KeptCommandsBelongToTheTerminalSetUp) {
  // The first type comes again at the end, so returning to an earlier terminal is tried too.
  for (const char* terminalType : {"xterm-256color", "vt100", "ansi", "xterm-256color"}) {
    SetUpFor(terminalType);
    output.Forget();
    output.MoveTo(7, 12);
    output.SetLook(kYellowOnBlue);
    const std::string sent = output.Take();
    // Only the start is compared, since the look's bytes follow the move.
    EXPECT_EQ(sent.rfind(TerminfoCommand("cup", 7, 12), 0), 0u) << terminalType << ": " << sent;
    EXPECT_EQ(output.Filled(TerminalOutput::Command::kCursorAddress, 7, 12),
              TerminfoCommand("cup", 7, 12))
        << terminalType;
    EXPECT_EQ(output.Filled(TerminalOutput::Command::kForeground, 11), TerminfoCommand("setaf", 11))
        << terminalType;
    DropTerminfo();
  }
}

}  // namespace
}  // namespace platform
