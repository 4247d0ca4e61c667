/*
 * Runs quillon from a shell inside tmux and checks both its screen and what it leaves behind.
 * SetUp puts a marker on the shell's screen, and StartQuillon wraps the run in snapshots of the
 * terminal settings and a line with the exit status. ExpectUserScreenBack checks all of these, so
 * it belongs after ExitQuillon.
 */
#include "tmux_quillon.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace quillon_stress {
namespace {

// A missing file reads as an empty string, which lets callers poll for one not yet written.
std::string ReadIfThere(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

void TmuxQuillon::SetUp() {
  if (!support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  tmux_ = std::make_unique<support::TmuxSession>(100, 30);
  ASSERT_TRUE(tmux_->Start("PS1='$ ' exec /bin/sh")) << "tmux did not start";
  // The typed line holds USER%s, so the wait below matches only once the shell has run printf.
  tmux_->SendText("printf 'USER%s\\n' -SCREEN");
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitForText("USER-SCREEN")) << tmux_->Capture();
}

void TmuxQuillon::StartQuillon(const std::string& arguments, const std::string& prefix) {
  // The echo comes straight after quillon, before stty replaces $?. The typed line shows a literal
  // $?, so QUILLON-EXIT=0 can only be the result.
  tmux_->SendText("cd " + tmux_->dir().path() + " && stty -g > stty.before; " + prefix +
                  std::string(QUILL_BIN_DIR) + "/quillon " + arguments +
                  "; echo \"QUILLON-EXIT=$?\"; stty -g > stty.after");
  tmux_->SendKeys({"Enter"});
}

bool TmuxQuillon::StartOn(const std::string& fileName, const std::string& prefix) {
  StartQuillon(fileName, prefix);
  return Expect("ENTRY VIEW") && Expect("FILE: " + fileName);
}

int TmuxQuillon::QuillonPid() const {
  const std::string shell = tmux_->Format("#{pane_pid}");
  // Holds direct children of the pane's shell only; a quillon started deeper gives -1.
  std::istringstream children(ReadIfThere("/proc/" + shell + "/task/" + shell + "/children"));
  std::string pid;
  while (children >> pid) {
    std::string name = ReadIfThere("/proc/" + pid + "/comm");
    while (!name.empty() && name.back() == '\n') name.pop_back();
    if (name == "quillon") return std::stoi(pid);
  }
  return -1;
}

bool TmuxQuillon::Expect(const std::string& text) {
  const bool shown = tmux_->WaitForText(text);
  EXPECT_TRUE(shown) << "waiting for \"" << text << "\"\n" << tmux_->Capture();
  return shown;
}

bool TmuxQuillon::AnswerWhenShown(const std::string& text, const std::string& keyName) {
  if (!Expect(text)) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  tmux_->SendKeys({keyName});
  return true;
}

void TmuxQuillon::ExitQuillon(const std::string& saveAnswer) {
  Keys({"Escape"});
  AnswerWhenShown("EXIT QUILLON? (Y/N)", "y");
  if (!saveAnswer.empty()) AnswerWhenShown("do you want to save it", saveAnswer);
  AnswerWhenShown("Had a problem with Quillon?", "Enter");
}

void TmuxQuillon::ExpectUserScreenBack(int status) {
  ASSERT_TRUE(Expect("QUILLON-EXIT=" + std::to_string(status)));
  const std::string pane = tmux_->Capture();
  EXPECT_NE(pane.find("USER-SCREEN"), std::string::npos) << pane;
  EXPECT_EQ(pane.find("ENTRY VIEW"), std::string::npos) << pane;
  EXPECT_EQ(tmux_->Format("#{alternate_on}"), "0");
  EXPECT_EQ(tmux_->Format("#{cursor_flag}"), "1");
  // The shell creates stty.after empty before stty writes to it, so this waits for content.
  ASSERT_TRUE(
      tmux_->WaitFor([&](const std::string&) { return !ReadIfThere(File("stty.after")).empty(); }));
  EXPECT_EQ(ReadIfThere(File("stty.after")), ReadIfThere(File("stty.before")));
}

std::vector<std::vector<support::PaneCell>> TmuxQuillon::ProgramScreen() const {
  const support::PaneGrid grid = support::ParsePaneCapture(tmux_->CaptureWithEscapes());
  std::vector<std::vector<support::PaneCell>> cells(25);
  // Screen positions count from 1, the vectors from 0: row 25 lands in cells[24].
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      cells[row - 1].push_back(support::CellAt(grid, column, row));
    }
  }
  return cells;
}

}  // namespace quillon_stress
