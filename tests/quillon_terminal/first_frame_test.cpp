// What the terminal gets before the first screen: the switch to full screen, then one frame
// that is the entry menu itself, with the start's palette in front of it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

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

}  // namespace
}  // namespace quillon_terminal
