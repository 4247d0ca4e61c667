// What the terminal gets before the first screen: the switch to full screen, then one frame
// that is the entry menu itself, with the start's palette in front of it; and long runs of
// blanks erased in their colour rather than sent one by one.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/quillon_tmux.h"

namespace quillon_terminal {
namespace {

using QuillonFirstFrame = support::QuillonTmux;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// No blank screen goes first: one clear, and no row of blanks drawn over the cleared screen
// before the menu's cells; the seven palette entries come together, right before that clear.
TEST_F(QuillonFirstFrame, IsTheMenuItselfWithThePaletteBeforeIt) {
  WriteExe("DOOM.EXE", "DOOM 1.9");
  tmux_->RecordOutput(File("output.log"));
  ASSERT_TRUE(StartOn("DOOM.EXE"));
  std::string output;
  ASSERT_TRUE(tmux_->WaitFor([&](const std::string&) {
    output = ReadAll(File("output.log"));
    return output.find("ENTRY VIEW") != std::string::npos;
  }));
  const std::size_t fullScreen = output.find("\x1b[?1049h");
  ASSERT_NE(fullScreen, std::string::npos);
  const std::string untilMenu =
      output.substr(fullScreen, output.find("ENTRY VIEW", fullScreen) - fullScreen);
  const std::string clear = "\x1b[H\x1b[2J";
  EXPECT_EQ(Occurrences(untilMenu, clear), 1);
  EXPECT_EQ(untilMenu.find(std::string(80, ' ')), std::string::npos) << "a blank row was drawn";
  const std::size_t clearAt = untilMenu.find(clear);
  ASSERT_NE(clearAt, std::string::npos);
  ASSERT_EQ(Occurrences(untilMenu, "\x1b]4;"), 7);
  const std::size_t firstEntry = untilMenu.find("\x1b]4;");
  const std::size_t lastEntry = untilMenu.rfind("\x1b]4;");
  const std::size_t lastEnd = untilMenu.find("\x1b\\", lastEntry);
  ASSERT_NE(lastEnd, std::string::npos);
  EXPECT_LT(lastEnd, clearAt);
  // Between the entries and the clear only resets of the looks, no cell.
  for (char byte : untilMenu.substr(lastEnd + 2, clearAt - lastEnd - 2)) {
    EXPECT_TRUE(byte == '\x1b' || byte == '(' || byte == 'B' || byte == '[' || byte == 'm' ||
                byte == '\x0f')
        << "byte " << int(byte) << " between the palette and the frame";
  }
  const std::string entries = untilMenu.substr(firstEntry, lastEnd + 2 - firstEntry);
  EXPECT_EQ(entries.find(" "), std::string::npos) << "nothing else among the palette entries";
  ExitQuillon();
  ExpectUserScreenBack();
}

// The list's rows end in long runs of blanks, which xterm's erase of a few characters clears
// in the current background: as the bar moves, every cell of the bar's row is red and every
// cell of the other rows blue, the erased ones too.
TEST_F(QuillonFirstFrame, ErasedBlanksTakeTheirRowsBackground) {
  constexpr int kAnsiRed = 1, kAnsiBlue = 4;
  WriteExe("DOOM.EXE", "DOOM 1.9");
  tmux_->RecordOutput(File("output.log"));
  ASSERT_TRUE(StartOn("DOOM.EXE"));
  const std::vector<std::vector<std::string>> moves = {
      {"Down"}, {"Down", "Down"}, {"PageDown"}, {"End"}, {"Up"}, {"Home"}, {"PageDown", "Up"}};
  for (const std::vector<std::string>& keys : moves) {
    const std::string before = ReadAll(File("output.log"));
    Keys(keys);
    ASSERT_TRUE(tmux_->WaitFor(
        [&](const std::string&) { return ReadAll(File("output.log")).size() > before.size(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const std::vector<std::vector<support::PaneCell>> screen = ProgramScreen();
    int barRows = 0;
    for (int row = 4; row <= 10; ++row) {
      const int background = screen[row - 1][3].background;
      barRows += background == kAnsiRed;
      EXPECT_TRUE(background == kAnsiRed || background == kAnsiBlue) << "row " << row;
      for (int column = 4; column <= 77; ++column) {
        EXPECT_EQ(screen[row - 1][column - 1].background, background)
            << keys[0] << ": row " << row << ", column " << column;
      }
    }
    EXPECT_EQ(barRows, 1) << keys[0];
  }
  const std::string output = ReadAll(File("output.log"));
  bool erased = false;
  for (std::size_t at = output.find("\x1b["); at != std::string::npos && !erased;
       at = output.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    while (end < output.size() && std::isdigit(static_cast<unsigned char>(output[end]))) ++end;
    erased = end > at + 2 && end < output.size() && output[end] == 'X';
  }
  EXPECT_TRUE(erased) << "no run of blanks was erased";
  ExitQuillon();
  ExpectUserScreenBack();
}

}  // namespace
}  // namespace quillon_terminal
