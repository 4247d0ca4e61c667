#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/entry_table.h"
#include "support/tmux.h"

namespace support {

// QUILLON in a real terminal (tmux, 100 by 30), started from a shell in a folder of its own,
// so that what the terminal shows, the shell's screen before and after the editor, and the
// files it wrote can be checked.
class QuillonTmux : public ::testing::Test {
 protected:
  void SetUp() override;

  // The full name of a file in the editor's working folder.
  std::string File(const std::string& name) const { return tmux_->dir().File(name); }
  // Writes a synthetic executable of the named version into the working folder.
  void WriteExe(const std::string& name, const std::string& versionName, int seed = 1);

  // Types the command line that runs quillon with the arguments in the working folder; prefix
  // comes first on the line (for example settings of the shell for the program).
  void StartQuillon(const std::string& arguments, const std::string& prefix = "");
  // Starts quillon on a file and waits for its entry menu.
  bool StartOn(const std::string& fileName, const std::string& prefix = "");
  // The process id of the running quillon, or -1.
  int QuillonPid() const;

  // Waits for text on the pane; false (with the pane in the failure) when it does not come.
  bool Expect(const std::string& text);
  bool ExpectGone(const std::string& text);
  // Keys by tmux name, and typed text.
  void Keys(const std::vector<std::string>& keyNames) { tmux_->SendKeys(keyNames); }
  void Type(const std::string& text) { tmux_->SendText(text); }
  // Waits for a window showing text, then gives it the key. Windows that wait for a key first
  // drop one key typed before they showed, so the key goes a moment after the window is seen.
  bool AnswerWhenShown(const std::string& text, const std::string& keyName);

  // Opens the entry editor on entry number (through the goto prompt), types the text over the
  // entry's visible text and keeps it with ENTER.
  void EditEntry(int number, const std::string& text);
  // ESCAPE and yes, then (when asked) the answer to the save question, then the exit panel's key.
  void ExitQuillon(const std::string& saveAnswer = "");
  // After the editor ended: the shell reports status, its screen is back with the cursor and
  // the terminal settings as they were.
  void ExpectUserScreenBack(int status = 0);

  // The 80 by 25 cells of the program's screen, text and colours.
  std::vector<std::vector<PaneCell>> ProgramScreen() const;

  static model::EntryTable ReadExe(const std::string& path);
  static model::EntryTable ReadTable(const std::string& path);

  std::unique_ptr<TmuxSession> tmux_;
};

}  // namespace support
