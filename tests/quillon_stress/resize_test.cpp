// A terminal made smaller than 80 by 25 shows a notice; made large enough again it shows
// QUILLON's screen exactly as before, in the entry menu and in the entry editor.
#include "model/game_version.h"
#include "support/file_bytes.h"
#include "support/quillon_tmux.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace quillon_stress {
namespace {

using TmuxQuillon = support::QuillonTmux;

using Screen = std::vector<std::vector<support::PaneCell>>;

bool SameCell(const support::PaneCell& a, const support::PaneCell& b) {
  return a.text == b.text && a.foreground == b.foreground && a.background == b.background &&
         a.bold == b.bold && a.blink == b.blink && a.reverse == b.reverse;
}

int DifferentCells(const Screen& a, const Screen& b) {
  int different = 0;
  for (std::size_t row = 0; row < a.size(); ++row) {
    for (std::size_t column = 0; column < a[row].size(); ++column) {
      if (!SameCell(a[row][column], b[row][column])) ++different;
    }
  }
  return different;
}

class QuillonResize : public TmuxQuillon, public testing::WithParamInterface<bool> {
 protected:
  // The screen as it was, once the terminal is large enough again; the edit cursor blinks, so
  // it is waited for.
  void ExpectScreenBack(const Screen& before) {
    int different = 0;
    const bool back = tmux_->WaitFor([&](const std::string&) {
      different = DifferentCells(ProgramScreen(), before);
      return different == 0;
    });
    EXPECT_TRUE(back) << different << " cells differ\n" << tmux_->Capture();
  }
};

TEST_P(QuillonResize, ASmallTerminalShowsANoticeAndTheScreenComesBackIntact) {
  const bool inEntryEditor = GetParam();
  support::WriteFileBytes(File("DOOM.EXE"), tools::mkdoomexe::BuildSyntheticExe(
                                                *model::FindGameVersion(model::kDoom19Name), 4));
  ASSERT_TRUE(StartOn("DOOM.EXE"));
  Keys({"Down", "Down", "Down"});
  ASSERT_TRUE(Expect("ENTRY: 3"));
  if (inEntryEditor) {
    Keys({"Enter"});
    ASSERT_TRUE(Expect("ENTRY EDITOR"));
  }
  const Screen before = ProgramScreen();
  for (const auto& [columns, rows] : {std::pair{79, 30}, std::pair{100, 24}, std::pair{40, 10}}) {
    tmux_->Resize(columns, rows);
    EXPECT_TRUE(tmux_->WaitForText("The terminal is too small.")) << columns << "x" << rows;
    EXPECT_TRUE(tmux_->WaitForTextGone("ENTRY")) << tmux_->Capture();
    tmux_->Resize(100, 30);
    ExpectScreenBack(before);
  }
  // The program goes on as before.
  if (inEntryEditor) {
    Keys({"Escape"});
    ASSERT_TRUE(Expect("ENTRY VIEW"));
  }
  Keys({"Down"});
  ASSERT_TRUE(Expect("ENTRY: 4"));
  ExitQuillon();
  ExpectUserScreenBack(0);
}

INSTANTIATE_TEST_SUITE_P(Screens, QuillonResize, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "EntryEditor" : "EntryMenu");
                         });

}  // namespace
}  // namespace quillon_stress
