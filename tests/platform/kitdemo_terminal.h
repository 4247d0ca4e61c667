#pragma once

#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <string>

#include "support/tmux.h"

namespace terminal_test {

// kitdemo in a real terminal (tmux), started from a shell so that the terminal's state after
// the program is visible too. The shell line records the terminal settings before and after,
// kitdemo's process id and its exit status ("DEMO-EXIT=<status>").
class KitdemoTerminal : public ::testing::Test {
 protected:
  void SetUp() override;

  // Types the command line that runs kitdemo with arguments (and environment settings such as
  // "TERM=xterm"), then waits for its title. Returns false (with a failure) when the demo did
  // not appear. Everything the demo sends to the terminal goes to File("output.log") as well.
  bool RunDemo(const std::string& arguments = "", bool waitForTitle = true,
               const std::string& environment = "");
  // What the terminal has received since RunDemo.
  std::string Output() const;
  // kitdemo's process id, once it is running.
  pid_t DemoPid() const;
  // Sends one key by tmux name and waits until the demo shows it as key number `count`.
  void ExpectKey(const std::string& tmuxKey, const std::string& numbers);
  // After the demo ended: the shell shows its exit status, the normal screen is back with a
  // visible cursor and normal keypad, and the terminal settings are as before.
  void ExpectTerminalRestored(int exitStatus);

  std::string File(const std::string& name) const { return tmux_->dir().File(name); }

  std::unique_ptr<support::TmuxSession> tmux_;
  int keysSent_ = 0;
};

std::string DemoPath();

}  // namespace terminal_test
