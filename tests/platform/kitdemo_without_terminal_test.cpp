#include <gtest/gtest.h>

#include <string>

#include "kitdemo_terminal.h"
#include "support/run_program.h"

namespace terminal_test {
namespace {

constexpr const char* kNoTerminalLine =
    "kitdemo needs an interactive terminal on standard input and output\n";

// Keys from a pipe that ends at once: the demo could never be answered, so it says so and
// ends instead of waiting.
TEST(KitdemoWithoutTerminal, SaysSoAndEndsWithStatusTwo) {
  const support::ProgramResult result =
      support::RunProgram({support::ProjectProgram("kitdemo"), {}, "", "", 10});
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.err, kNoTerminalLine);
  EXPECT_EQ(result.out, "");
}

using KitdemoInputAtItsEnd = KitdemoTerminal;

// The screen is a terminal but standard input is at its end: the terminal is left untouched.
TEST_F(KitdemoInputAtItsEnd, EndsWithoutTakingTheScreen) {
  ASSERT_TRUE(RunDemo("< /dev/null", false));
  ASSERT_TRUE(tmux_->WaitForText("DEMO-EXIT=2")) << tmux_->Capture();
  EXPECT_NE(tmux_->Capture().find("kitdemo needs an interactive terminal"), std::string::npos)
      << tmux_->Capture();
  EXPECT_EQ(Output().find("\x1b[?1049h"), std::string::npos) << "the screen was taken";
}

}  // namespace
}  // namespace terminal_test
