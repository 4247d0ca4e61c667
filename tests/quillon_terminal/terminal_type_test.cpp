#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pty_session.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace quillon_terminal {
namespace {

// A terminal type that no full-screen program can use, and how the refusal names it.
struct UnfitType {
  std::string label;
  std::vector<std::string> environment;  // TERM, or a bare TERM to remove it
  std::string named;
};

const std::vector<UnfitType> kUnfitTypes = {
    {"unset", {"TERM"}, "(TERM is not set)"},
    {"empty", {"TERM="}, "(TERM is not set)"},
    {"dumb", {"TERM=dumb"}, "(TERM=dumb)"},
    {"unknown", {"TERM=no-such-terminal-type"}, "(TERM=no-such-terminal-type)"},
};

struct Ended {
  int status;
  std::string output;
};

Ended RunOnPty(const std::string& program, const std::vector<std::string>& arguments,
               const UnfitType& type, const std::string& folder) {
  support::PtySession pty;
  if (!pty.Start(support::ProjectProgram(program), arguments, folder, "xterm-256color",
                 type.environment)) {
    return {-1, ""};
  }
  const int status = pty.WaitForExit(20);
  pty.Pump(0.05);
  return {status, pty.output()};
}

TEST(UnfitTerminalType, QuillonSaysTheTerminalTypeCannotPlaceTheCursor) {
  for (const UnfitType& type : kUnfitTypes) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{"DOOM.EXE"}}) {
      SCOPED_TRACE(type.label + " " + ::testing::PrintToString(arguments));
      support::TempDir dir;
      const Ended run = RunOnPty("quillon", arguments, type, dir.path());
      EXPECT_EQ(run.status, 2);
      EXPECT_NE(run.output.find("the terminal type cannot place the cursor " + type.named),
                std::string::npos)
          << run.output;
      EXPECT_EQ(run.output.find("needs an interactive terminal"), std::string::npos);
      // Nothing was drawn: no escape sequence reached the terminal.
      EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << run.output;
    }
  }
}

TEST(UnfitTerminalType, QuillonStillShowsItsHelpPage) {
  support::TempDir dir;
  const Ended run = RunOnPty("quillon", {"--help"}, kUnfitTypes[2], dir.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.output.find("USE: QUILLON [DOOM EXE filename]"), std::string::npos) << run.output;
}

// TBLPATCH cannot show its boxes there either: it writes them as lines and waits for no key.
TEST(UnfitTerminalType, TblpatchWritesItsBoxesAsLines) {
  for (const UnfitType& type : kUnfitTypes) {
    SCOPED_TRACE(type.label);
    support::TempDir dir;
    const Ended run = RunOnPty("tblpatch", {}, type, dir.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("ETF NAME MISSING: You MUST specify the ETF file to use!"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << run.output;
  }
}

}  // namespace
}  // namespace quillon_terminal
