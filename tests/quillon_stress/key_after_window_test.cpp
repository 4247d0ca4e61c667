// A window that waits for a key drops one that was typed before it showed, and no other: a key
// typed the moment the window reaches the terminal is its answer.
#include <gtest/gtest.h>

#include <string>

#include "model/game_version.h"
#include "pty_quillon.h"
#include "support/file_bytes.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace quillon_stress {
namespace {

struct PromptWindow {
  const char* name;
  std::string opening;  // the keys that open it from the menu
  std::string shows;    // a text of the window
  std::string answer;   // a key that closes it and leaves the menu as it was
};

TEST(KeyRightAfterAWindow, IsTakenAsTheWindowsAnswer) {
  const PromptWindow windows[] = {
      {"help page", "\x1bOP", "HELP - ENTRY MENU", " "},
      {"exit question", keys::kEscape, "EXIT QUILLON?", "n"},
  };
  PtyQuillon quillon;
  support::WriteFileBytes(
      quillon.File("DOOM.EXE"),
      tools::mkdoomexe::BuildSyntheticExe(*model::FindGameVersion(model::kDoom19Name), 2));
  ASSERT_TRUE(quillon.StartOn("DOOM.EXE"));
  support::PtySession& session = quillon.session();
  for (const PromptWindow& window : windows) {
    for (int attempt = 1; attempt <= 3; ++attempt) {
      const std::size_t beforeOpening = session.output().size();
      session.Send(window.opening);
      ASSERT_TRUE(session.WaitForText(window.shows, beforeOpening)) << window.name;
      session.Send(window.answer);  // at once, as a fast typist would
      // With the window closed, G opens the goto prompt; with the window still open, G would
      // close it or be ignored instead.
      const std::size_t beforeGoto = session.output().size();
      session.Send("g");
      EXPECT_TRUE(session.WaitForText("GOTO ENTRY", beforeGoto, 3))
          << window.name << ", attempt " << attempt << ": the answer was dropped";
      session.Send(keys::kEscape);
      ASSERT_TRUE(session.WaitForQuiet(0.3)) << window.name;
    }
  }
  EXPECT_EQ(quillon.Exit(), 0);
}

}  // namespace
}  // namespace quillon_stress
