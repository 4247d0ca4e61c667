#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/tmux.h"

namespace quillon_stress {

// QUILLON started from a shell in a real terminal (tmux, 100 by 30), in a folder of its own,
// so that what the terminal shows, the shell's screen afterwards and the files can be checked.
class TmuxQuillon : public testing::Test {
 protected:
  void SetUp() override;

  std::string File(const std::string& name) const { return tmux_->dir().File(name); }
  // Types the shell line that runs quillon with the arguments; prefix comes first on the line
  // (for example settings of the shell for the program).
  void StartQuillon(const std::string& arguments, const std::string& prefix = "");
  // Starts quillon on a file and waits for its entry menu.
  bool StartOn(const std::string& fileName, const std::string& prefix = "");
  // The process id of the running quillon, or -1.
  int QuillonPid() const;

  bool Expect(const std::string& text);
  void Keys(const std::vector<std::string>& keyNames) { tmux_->SendKeys(keyNames); }
  // Waits for a window showing the text, then gives it the key a moment later (windows that
  // wait for a key drop one typed before they showed).
  bool AnswerWhenShown(const std::string& text, const std::string& keyName);
  // ESCAPE and yes, the answer to the save question when one is given, the exit panel's key.
  void ExitQuillon(const std::string& saveAnswer = "");
  // The shell reports the status and its screen is back with the cursor and the terminal
  // settings as they were.
  void ExpectUserScreenBack(int status);

  // The 80 by 25 cells of the program's screen, text and colours.
  std::vector<std::vector<support::PaneCell>> ProgramScreen() const;

  std::unique_ptr<support::TmuxSession> tmux_;
};

}  // namespace quillon_stress
