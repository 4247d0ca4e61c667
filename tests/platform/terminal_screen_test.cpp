#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "kitdemo_terminal.h"
#include "model/cp437.h"
#include "platform/unicode_text.h"

namespace terminal_test {
namespace {

// Terminal (ANSI) colour numbers, to state what the DOS colours must arrive as.
constexpr int kAnsiBlack = 0, kAnsiRed = 1, kAnsiBlue = 4, kAnsiBrightYellow = 11;
constexpr int kAnsiBrightBlue = 12, kAnsiBrightWhite = 15;

using KitdemoScreen = KitdemoTerminal;

TEST_F(KitdemoScreen, FramedWindowWithCentredTitleAtTheTopLeft) {
  ASSERT_TRUE(RunDemo());
  // Full screen on the alternate screen, the terminal's own cursor hidden.
  EXPECT_EQ(tmux_->Format("#{alternate_on}"), "1");
  EXPECT_EQ(tmux_->Format("#{cursor_flag}"), "0");
  const std::vector<std::string> lines = tmux_->Lines();
  ASSERT_GE(lines.size(), 24u);
  const std::vector<std::string> top = support::CellsOf(lines[1]);
  const std::vector<std::string> bottom = support::CellsOf(lines[23]);
  ASSERT_EQ(top.size(), 80u) << lines[1];
  EXPECT_EQ(top[0] + top[1] + top[2], "▒▒┌");
  EXPECT_EQ(top[77] + top[78] + top[79], "┐▒▒");
  EXPECT_EQ(bottom[2] + bottom[3], "└─");
  EXPECT_EQ(bottom[77], "┘");
  EXPECT_EQ(support::CellsOf(lines[12])[2], "│");
  // "KIT DEMO" (8 characters) on columns 3 to 78 starts at 40.5 - 4, rounded to even: 36.
  std::string title;
  for (int column = 36; column < 44; ++column) title += top[column - 1];
  EXPECT_EQ(title, "KIT DEMO");
  EXPECT_EQ(top[34], "─");
  EXPECT_EQ(top[44], "─");
  // Nothing right of column 80 or below row 25 in the larger terminal.
  for (std::size_t row = 0; row < lines.size(); ++row) {
    EXPECT_LE(support::CellsOf(lines[row]).size(), 80u) << "row " << row + 1;
    if (row >= 25) {
      EXPECT_EQ(lines[row], "") << "row " << row + 1;
    }
  }
}

TEST_F(KitdemoScreen, EveryByteShowsItsCodePage437Glyph) {
  ASSERT_TRUE(RunDemo());
  const std::vector<std::string> lines = tmux_->Lines();
  ASSERT_GE(lines.size(), 11u);
  // The demo puts byte 32 * r + i at column 10 + i of row 4 + r.
  for (int byte = 0; byte < 256; ++byte) {
    const std::vector<std::string> cells = support::CellsOf(lines[3 + byte / 32]);
    const std::size_t index = 9 + byte % 32;
    ASSERT_LT(index, cells.size()) << "byte " << byte;
    EXPECT_EQ(cells[index], platform::Utf8Of(model::Cp437Glyph(static_cast<std::uint8_t>(byte))))
        << "byte " << byte;
  }
  EXPECT_NE(lines[3].find("☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"), std::string::npos) << lines[3];
  // No byte reached the terminal as a control: the rows are intact and nothing moved.
  const std::string pane = tmux_->Capture();
  for (unsigned char c : pane) EXPECT_TRUE(c >= 32 || c == '\n') << "control " << int(c);
  EXPECT_NE(lines[13].find("│ BG"), std::string::npos);
}

TEST_F(KitdemoScreen, ColoursArriveAsTheTerminalsColours) {
  ASSERT_TRUE(RunDemo());
  const support::PaneGrid grid = support::ParsePaneCapture(tmux_->CaptureWithEscapes());
  // Frame light blue (9) on blue (1), title yellow (14) on blue.
  const support::PaneCell corner = support::CellAt(grid, 3, 2);
  EXPECT_EQ(corner.text, "┌");
  EXPECT_EQ(corner.foreground, kAnsiBrightBlue);
  EXPECT_EQ(corner.background, kAnsiBlue);
  const support::PaneCell title = support::CellAt(grid, 36, 2);
  EXPECT_EQ(title.text, "K");
  EXPECT_EQ(title.foreground, kAnsiBrightYellow);
  EXPECT_EQ(title.background, kAnsiBlue);
  // The background pattern: 177 in white (15) on blue.
  const support::PaneCell pattern = support::CellAt(grid, 80, 25);
  EXPECT_EQ(pattern.text, "▒");
  EXPECT_EQ(pattern.foreground, kAnsiBrightWhite);
  EXPECT_EQ(pattern.background, kAnsiBlue);

  // Row 13: full blocks in foreground 0 to 15 on black, at column 10 + 3 * colour.
  const int ansiOfDos[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int colour = 0; colour < 16; ++colour) {
    const support::PaneCell block = support::CellAt(grid, 10 + 3 * colour, 13);
    EXPECT_EQ(block.text, "█") << "colour " << colour;
    EXPECT_EQ(block.foreground, ansiOfDos[colour]) << "colour " << colour;
    EXPECT_EQ(block.background, kAnsiBlack) << "colour " << colour;
    EXPECT_FALSE(block.blink);
  }
  // Row 14: backgrounds 0 to 7.
  for (int colour = 0; colour < 8; ++colour) {
    const support::PaneCell blank = support::CellAt(grid, 10 + 3 * colour, 14);
    EXPECT_EQ(blank.background, ansiOfDos[colour]) << "background " << colour;
  }
  // Row 15: "MESSAGE" in 30 on 4, the message box title's colours: blinking yellow on red.
  const support::PaneCell blinking = support::CellAt(grid, 10, 15);
  EXPECT_EQ(blinking.text, "M");
  EXPECT_TRUE(blinking.blink);
  EXPECT_EQ(blinking.foreground, kAnsiBrightYellow);
  EXPECT_EQ(blinking.background, kAnsiRed);
  EXPECT_FALSE(support::CellAt(grid, 5, 15).blink);
}

TEST_F(KitdemoScreen, StartPaletteDimsColoursOneToSevenUntilTheEnd) {
  ASSERT_TRUE(RunDemo());
  tmux_->SendKeys({"C-q"});
  ExpectTerminalRestored(0);
  const std::string output = Output();
  // xterm's colour setting: entry 1 (blue, terminal colour 4) at one third, 0x54 of 0xFF.
  const std::size_t blue = output.find("\x1b]4;4;rgb:00/00/54");
  const std::size_t grey = output.find("\x1b]4;7;rgb:54/54/54");
  const std::size_t restore = output.rfind("\x1b]104");
  EXPECT_NE(blue, std::string::npos);
  EXPECT_NE(grey, std::string::npos);
  ASSERT_NE(restore, std::string::npos) << "the terminal's own colours must come back";
  EXPECT_GT(restore, grey);
}

TEST_F(KitdemoScreen, EightColourTerminalShowsBrightColoursAsBold) {
  ASSERT_TRUE(RunDemo("", true, "TERM=xterm"));
  const support::PaneGrid grid = support::ParsePaneCapture(tmux_->CaptureWithEscapes());
  const support::PaneCell corner = support::CellAt(grid, 3, 2);  // 9 on 1
  EXPECT_EQ(corner.foreground, kAnsiBlue);
  EXPECT_TRUE(corner.bold);
  EXPECT_EQ(corner.background, kAnsiBlue);
  const int ansiOfDos[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int colour = 0; colour < 16; ++colour) {
    if ((colour & 7) == 7) continue;  // light grey on black is the terminal's own default pair
    const support::PaneCell block = support::CellAt(grid, 10 + 3 * colour, 13);
    EXPECT_EQ(block.foreground, ansiOfDos[colour & 7]) << "colour " << colour;
    EXPECT_EQ(block.bold, colour >= 8) << "colour " << colour;
    EXPECT_EQ(block.background, kAnsiBlack) << "colour " << colour;
  }
  // No palette on this terminal: nothing tried to change its colours.
  EXPECT_EQ(Output().find("\x1b]4;"), std::string::npos);
}

TEST_F(KitdemoScreen, AsciiLocaleGetsOnlyAsciiAndLineDrawing) {
  ASSERT_TRUE(RunDemo("", true, "LC_ALL=C LANG=C"));
  tmux_->SendKeys({"C-q"});
  ExpectTerminalRestored(0);
  const std::string output = Output();
  ASSERT_NE(output.find("KIT DEMO"), std::string::npos);
  for (unsigned char c : output) ASSERT_LT(c, 0x80) << "a byte the locale cannot show";
  EXPECT_NE(output.find("\x1b(0"), std::string::npos) << "frames should use line drawing";
}

}  // namespace
}  // namespace terminal_test
