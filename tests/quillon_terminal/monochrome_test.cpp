// QUILLON on terminals without colours (vt100, vt220): the highlight of the entry menu and of
// the file browser must still stand out from the rows around it.
#include <gtest/gtest.h>

#include <string>

#include "support/quillon_tmux.h"

namespace quillon_terminal {
namespace {

class QuillonMonochrome : public support::QuillonTmux,
                          public ::testing::WithParamInterface<const char*> {
 protected:
  support::PaneCell At(int column, int row) const {
    return support::CellAt(support::ParsePaneCapture(tmux_->CaptureWithEscapes()), column, row);
  }
};

TEST_P(QuillonMonochrome, HighlightsStandOutFromTheOrdinaryRows) {
  WriteExe("A.EXE", "DOOM 1.9", 1);
  WriteExe("B.EXE", "DOOM 1.9", 2);
  ASSERT_TRUE(StartOn("A.EXE", std::string("TERM=") + GetParam() + " "));
  struct Expected {
    const char* what;
    int column, row;
    bool reverse;
  };
  const Expected menu[] = {
      {"the screen's background", 1, 2, false},
      {"the list frame", 3, 3, false},
      {"the highlight bar", 4, 4, true},
      {"the bar's blank end", 77, 4, true},
      {"the row below the bar", 4, 5, false},
      {"the last list row", 4, 10, false},
      {"the entry value", 4, 14, false},
      {"the file row", 1, 25, false},
      {"the version row (a status bar)", 40, 1, true},
  };
  for (const Expected& e : menu) EXPECT_EQ(At(e.column, e.row).reverse, e.reverse) << e.what;

  Keys({"F3"});
  Expect("LOAD FROM EXE");
  Expect("B.EXE");
  const Expected browser[] = {
      {"the selected name", 12, 3, true},
      {"the next name", 12, 4, false},
      {"the browser's frame", 10, 2, false},
  };
  for (const Expected& e : browser) EXPECT_EQ(At(e.column, e.row).reverse, e.reverse) << e.what;
  Keys({"Down"});
  // The highlight moves: the first name is plain now, the second reversed.
  EXPECT_TRUE(tmux_->WaitFor([&](const std::string&) { return At(12, 4).reverse; }));
  EXPECT_FALSE(At(12, 3).reverse);
  Keys({"Escape"});
  ExpectGone("LOAD FROM EXE");
  ExitQuillon();
  // These terminals have no screen of their own to switch to, so the shell's lines stay lost.
  EXPECT_TRUE(Expect("QUILLON-EXIT=0"));
}

INSTANTIATE_TEST_SUITE_P(Terminals, QuillonMonochrome, ::testing::Values("vt100", "vt220"));

}  // namespace
}  // namespace quillon_terminal
