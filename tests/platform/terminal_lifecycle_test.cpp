/*
 * Runs the demo in a tmux pane and checks how it leaves the terminal after a key, a signal, a
 * fatal ending or no start, how it bears resizing, and how little processor time it takes while
 * waiting. Tests start it through RunDemo and judge it by the pane's text, the exit status or the
 * recorded output. Key events are numbered on the demo's KEY line, so a test that sends a key
 * itself and goes on to count must raise keysSent_ too.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "kitdemo_terminal.h"
#include "platform/posix/terminal_display.h"

namespace terminal_test {
namespace {

using KitdemoLifecycle = KitdemoTerminal;

// Processor seconds (user and system) a process has used so far.
double ProcessorSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The process name stands in parentheses and may itself hold spaces or parentheses, so counting
  // starts after the last one. Skipping ") " makes index 0 the state, the third field of the line,
  // and so indexes 11 and 12 are fields 14 and 15.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long ticks = 0;
  for (int index = 0; fields >> field && index <= 12; ++index) {
    if (index == 11 || index == 12) ticks += std::stol(field);  // utime, stime
  }
  return static_cast<double>(ticks) / sysconf(_SC_CLK_TCK);
}

TEST_F(KitdemoLifecycle, CtrlQEndsWithTheTerminalAsBefore) {
  ASSERT_TRUE(RunDemo());
  tmux_->SendKeys({"C-q"});
  ExpectTerminalRestored(0);
}

class KitdemoSignal : public KitdemoTerminal, public ::testing::WithParamInterface<int> {};

TEST_P(KitdemoSignal, RestoresTheTerminalAndEndsAsTheSignalDoes) {
  ASSERT_TRUE(RunDemo());
  // kill() takes 0 as the caller's own process group and -1 as every process it may signal, so the
  // test must stop here without a real pid.
  ASSERT_GT(DemoPid(), 0);
  ASSERT_EQ(kill(DemoPid(), GetParam()), 0);
  // A shell reports a death by signal as 128 plus its number: 143 for SIGTERM (15), 129 for SIGHUP
  // (1).
  ExpectTerminalRestored(128 + GetParam());
}

INSTANTIATE_TEST_SUITE_P(EndingSignals, KitdemoSignal, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

TEST_F(KitdemoLifecycle, FatalEndingPrintsOnTheNormalScreen) {
  ASSERT_TRUE(RunDemo());
  tmux_->SendKeys({"C-e"});
  ExpectTerminalRestored(3);
  const std::string pane = tmux_->Capture();
  // The leading newline demands that the message starts a row of its own.
  const std::size_t message = pane.find("\nKITDEMO ENDED BY CTRL+E");
  ASSERT_NE(message, std::string::npos) << pane;
  EXPECT_GT(message, pane.find("SHELL-READY"));
}

TEST_F(KitdemoLifecycle, NeverStartedLeavesTheTerminalUntouched) {
  RunDemo("--no-start", false);
  ExpectTerminalRestored(0);
  std::ifstream in(File("output.log"), std::ios::binary);
  const std::string output{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // An empty or missing recording would also hold no escape character, so the check below means
  // something only after this one.
  ASSERT_NE(output.find("DEMO-EXIT=0"), std::string::npos) << "the recording must have worked";
  // Only the shell wrote: not one escape sequence, so no switch to the alternate screen either.
  EXPECT_EQ(output.find('\x1b'), std::string::npos);
}

TEST_F(KitdemoLifecycle, SmallTerminalShowsANoticeAndTheScreenComesBackIntact) {
  ASSERT_TRUE(RunDemo());
  ExpectKey("F1", "0 59");
  tmux_->Resize(60, 20);
  const std::string notice = platform::TerminalDisplay::kSmallTerminalNotice[0];
  ASSERT_TRUE(tmux_->WaitForText(notice)) << tmux_->Capture();
  EXPECT_EQ(tmux_->Capture().find("KIT DEMO"), std::string::npos);
  // The program goes on while it cannot be seen.
  tmux_->SendKeys({"F2"});
  // Sent without ExpectKey because the KEY line is hidden now; counting it here keeps F3 below at
  // the right number.
  ++keysSent_;
  // One column too few is enough to keep the notice up, although the rows suffice.
  tmux_->Resize(79, 25);
  EXPECT_TRUE(tmux_->WaitForText(notice));
  tmux_->Resize(80, 25);  // exactly the screen's size
  ASSERT_TRUE(tmux_->WaitForText("KIT DEMO")) << tmux_->Capture();
  EXPECT_TRUE(tmux_->WaitForText("KEY 2: 0 60 ")) << tmux_->Capture();
  const std::vector<std::string> lines = tmux_->Lines();
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(support::CellsOf(lines[24]).size(), 80u);
  EXPECT_EQ(support::CellsOf(lines[24])[79], "▒");
  EXPECT_EQ(lines.front().find("▒▒"), 0u);
  tmux_->Resize(100, 30);
  ExpectKey("F3", "0 61");
}

TEST_F(KitdemoLifecycle, RapidResizingNeverLosesTheScreen) {
  ASSERT_TRUE(RunDemo());
  ExpectKey("F4", "0 62");
  // Sizes that hold 80 by 25 alternate with ones too narrow, too low or both; the last must be
  // large enough for the screen to return.
  const std::pair<int, int> sizes[] = {{1, 1},   {200, 60}, {80, 24}, {81, 26}, {2, 40},
                                       {79, 25}, {120, 10}, {80, 25}, {30, 30}, {100, 30}};
  for (const auto& [columns, rows] : sizes) {
    tmux_->Resize(columns, rows);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(tmux_->WaitForText("KIT DEMO")) << tmux_->Capture();
  EXPECT_TRUE(tmux_->WaitForText("KEY 1: 0 62 ")) << tmux_->Capture();
  ExpectKey("F5", "0 63");
  const std::vector<std::string> lines = tmux_->Lines();
  ASSERT_GE(lines.size(), 25u);
  EXPECT_EQ(support::CellsOf(lines[23])[2], "└");
  EXPECT_EQ(support::CellsOf(lines[24])[79], "▒");
}

TEST_F(KitdemoLifecycle, WaitingForKeysRestsTheProcessor) {
  ASSERT_TRUE(RunDemo());
  const pid_t pid = DemoPid();
  ASSERT_GT(pid, 0);
  const double before = ProcessorSeconds(pid);
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const double used = ProcessorSeconds(pid) - before;
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The demo redraws its blinking cursor on every pass, as the edit box does.
  EXPECT_LT(used / elapsed, 0.05) << used << " s of processor in " << elapsed << " s";
}

}  // namespace
}  // namespace terminal_test
