// QUILLON in an ASCII locale on terminals that shift to line drawing with SO and SI: the frames
// and the shade come from the terminal's line-drawing set, and every text around them, the exit
// panel's and the shell's after the end, in ordinary letters.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "model/game_version.h"
#include "support/file_bytes.h"
#include "support/pty_session.h"
#include "support/quillon_tmux.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace quillon_terminal {
namespace {

class QuillonLineDrawing : public support::QuillonTmux,
                           public ::testing::WithParamInterface<const char*> {
 protected:
  support::PaneGrid Grid() const { return support::ParsePaneCapture(tmux_->CaptureWithEscapes()); }

  // The row (from 1) of the pane that shows text, or 0.
  int RowOf(const std::string& text) const {
    const std::vector<std::string> lines = tmux_->Lines();
    for (std::size_t row = 0; row < lines.size(); ++row) {
      if (lines[row].find(text) != std::string::npos) return static_cast<int>(row) + 1;
    }
    return 0;
  }

  // Every cell of text where the pane shows it is an ordinary letter.
  void ExpectPlainText(const std::string& text) {
    const int row = RowOf(text);
    ASSERT_GT(row, 0) << text << "\n" << tmux_->Capture();
    const int column = static_cast<int>(tmux_->Lines()[row - 1].find(text)) + 1;
    const support::PaneGrid grid = Grid();
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
      EXPECT_FALSE(support::CellAt(grid, column + i, row).lineDrawing)
          << "\"" << text << "\" at column " << column + i;
    }
  }

  void ExpectLineDrawing(const support::PaneGrid& grid, const char* what, int column, int row,
                         const std::string& character) {
    const support::PaneCell cell = support::CellAt(grid, column, row);
    EXPECT_EQ(cell.text, character) << what;
    EXPECT_TRUE(cell.lineDrawing) << what << " shows as the letter " << cell.text;
  }
};

TEST_P(QuillonLineDrawing, FramesAndShadeAreLinesAndTextStaysLetters) {
  WriteExe("DOOM.EXE", "DOOM 1.9", 1);
  ASSERT_TRUE(StartOn("DOOM.EXE", std::string("TERM=") + GetParam() + " LC_ALL=C LANG=C "));
  const support::PaneGrid menu = Grid();
  ExpectLineDrawing(menu, "the background shade", 1, 2, "a");
  ExpectLineDrawing(menu, "the list's top-left corner", 3, 3, "l");
  ExpectLineDrawing(menu, "the list's top line", 4, 3, "q");
  ExpectLineDrawing(menu, "the list's right side", 78, 4, "x");
  ExpectLineDrawing(menu, "the shade right of the list", 80, 4, "a");
  ExpectPlainText("ENTRY: 0");
  ExpectPlainText("ENTRY VIEW");
  ExpectPlainText("FILE: DOOM.EXE");

  Keys({"Escape"});
  ASSERT_TRUE(AnswerWhenShown("EXIT QUILLON? (Y/N)", "y"));
  // The panel grows into place; its first line fits on one row only once it is full width.
  ASSERT_TRUE(Expect("Had a problem with Quillon? Please report"));
  const int panelRow = RowOf("Had a problem with Quillon?");
  const int panelColumn = static_cast<int>(tmux_->Lines()[panelRow - 1].find('x')) + 1;
  ExpectLineDrawing(Grid(), "the exit panel's side", panelColumn, panelRow, "x");
  ExpectPlainText("Had a problem with Quillon? Please report");
  ExpectPlainText("the QUILLON issue tracker");
  ASSERT_TRUE(AnswerWhenShown("Had a problem with Quillon?", "Enter"));
  ASSERT_TRUE(Expect("QUILLON-EXIT=0"));
  // The terminal is back in its ordinary set for the shell.
  ExpectPlainText("QUILLON-EXIT=0");
  tmux_->SendText("echo lower-case-after");
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor([&](const std::string& pane) {
    return pane.find("\nlower-case-after") != std::string::npos;
  })) << tmux_->Capture();
  ExpectPlainText("lower-case-after");
}

INSTANTIATE_TEST_SUITE_P(Terminals, QuillonLineDrawing,
                         ::testing::Values("screen", "tmux-256color", "linux", "vt100",
                                           "xterm-color"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

// On xterm-color the reset does not end line drawing: the end must, also when the last cell drawn
// was a line (the exit panel's bottom corner) and when a signal ends the program there.
class QuillonLineDrawingEnd : public ::testing::TestWithParam<int> {};

TEST_P(QuillonLineDrawingEnd, LeavesLineDrawingBeforeTheTerminalGoesBack) {
  support::TempDir dir;
  support::WriteFileBytes(
      dir.File("DOOM.EXE"),
      tools::mkdoomexe::BuildSyntheticExe(*model::FindGameVersion(model::kDoom19Name), 1));
  support::PtySession pty;
  ASSERT_TRUE(pty.Start(support::ProjectProgram("quillon"), {"DOOM.EXE"}, dir.path(), "xterm-color",
                        {"LC_ALL=C", "LANG=C"}));
  ASSERT_TRUE(pty.WaitForText("ENTRY VIEW")) << pty.output();
  ASSERT_TRUE(pty.WaitForQuiet(0.3));
  pty.Send("\x1b");
  ASSERT_TRUE(pty.WaitForText("EXIT QUILLON? (Y/N)")) << pty.output();
  ASSERT_TRUE(pty.WaitForQuiet(0.3));
  pty.Send("y");
  ASSERT_TRUE(pty.WaitForText("the QUILLON issue tracker")) << pty.output();
  ASSERT_TRUE(pty.WaitForQuiet(0.5));  // the panel has grown into place
  if (GetParam() == 0) {
    pty.Send("\r");
  } else {
    pty.Signal(GetParam());
  }
  EXPECT_EQ(pty.WaitForExit(), GetParam() == 0 ? 0 : 128 + GetParam());
  pty.Pump(0.1);
  const std::string& output = pty.output();
  const std::size_t lastOn = output.rfind('\x0e');
  ASSERT_NE(lastOn, std::string::npos) << "the frames should use line drawing";
  EXPECT_NE(output.find('\x0f', lastOn), std::string::npos)
      << "line drawing is still on at the end: " << output.substr(lastOn);
}

INSTANTIATE_TEST_SUITE_P(Endings, QuillonLineDrawingEnd, ::testing::Values(0, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == 0 ? "Exit" : "Sigterm");
                         });

}  // namespace
}  // namespace quillon_terminal
