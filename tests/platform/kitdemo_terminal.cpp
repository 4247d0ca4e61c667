#include "kitdemo_terminal.h"

#include <fstream>
#include <iterator>

namespace terminal_test {
namespace {

// The file's bytes, or the empty text while it does not exist yet.
std::string ReadIfThere(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::string DemoPath() {
  return std::string(QUILL_BIN_DIR) + "/kitdemo";
}

void KitdemoTerminal::SetUp() {
  if (!support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  tmux_ = std::make_unique<support::TmuxSession>(100, 30);
  ASSERT_TRUE(tmux_->Start("PS1='$ ' exec /bin/sh")) << "tmux did not start";
  // The shell is up once it has run a command (printf keeps the typed text and its output apart).
  tmux_->SendText("printf 'SHELL%s\\n' -READY");
  tmux_->SendKeys({"Enter"});
  ASSERT_TRUE(tmux_->WaitForText("SHELL-READY")) << tmux_->Capture();
}

bool KitdemoTerminal::RunDemo(const std::string& arguments, bool waitForTitle,
                              const std::string& environment) {
  tmux_->RecordOutput(File("output.log"));
  const std::string line = "stty -g > " + File("stty.before") + "; sh -c 'echo $$ > " +
                           File("demo.pid") + "; exec env " + environment + " " + DemoPath() + " " +
                           arguments + "'; echo \"DEMO-EXIT=$?\"; stty -g > " + File("stty.after");
  tmux_->SendText(line);
  tmux_->SendKeys({"Enter"});
  if (!waitForTitle) return true;
  const bool shown = tmux_->WaitForText("KIT DEMO") && tmux_->WaitForText("KEY 0: none");
  EXPECT_TRUE(shown) << tmux_->Capture();
  return shown;
}

std::string KitdemoTerminal::Output() const {
  return ReadIfThere(File("output.log"));
}

pid_t KitdemoTerminal::DemoPid() const {
  std::ifstream in(File("demo.pid"));
  pid_t pid = 0;
  in >> pid;
  return pid;
}

void KitdemoTerminal::ExpectKey(const std::string& tmuxKey, const std::string& numbers) {
  tmux_->SendKeys({tmuxKey});
  ++keysSent_;
  const std::string shown = "KEY " + std::to_string(keysSent_) + ": " + numbers + " ";
  EXPECT_TRUE(tmux_->WaitForText(shown)) << tmuxKey << " should show \"" << shown << "\"\n"
                                         << tmux_->Capture();
}

void KitdemoTerminal::ExpectTerminalRestored(int exitStatus) {
  const std::string exitLine = "DEMO-EXIT=" + std::to_string(exitStatus);
  ASSERT_TRUE(tmux_->WaitForText(exitLine)) << tmux_->Capture();
  // The shell's earlier lines are back and the demo's screen has gone with the alternate screen.
  const std::string pane = tmux_->Capture();
  EXPECT_NE(pane.find("SHELL-READY"), std::string::npos) << pane;
  EXPECT_EQ(pane.find("KIT DEMO"), std::string::npos) << pane;
  EXPECT_EQ(tmux_->Format("#{alternate_on}"), "0");
  EXPECT_EQ(tmux_->Format("#{cursor_flag}"), "1");
  EXPECT_EQ(tmux_->Format("#{keypad_cursor_flag}#{keypad_flag}"), "00");
  // The settings line is written right after the exit line: wait for it, then compare.
  ASSERT_TRUE(
      tmux_->WaitFor([&](const std::string&) { return !ReadIfThere(File("stty.after")).empty(); }));
  EXPECT_EQ(ReadIfThere(File("stty.after")), ReadIfThere(File("stty.before")));
}

}  // namespace terminal_test
