/*
 * Starts the quillon program as a child process without a terminal and checks its exit status and
 * what it writes to its output and error streams. The tests share one helper that runs it in a
 * temporary directory under a time limit, so a run that sits waiting for a key ends as a timeout
 * instead of blocking the suite. A help request must succeed, while an attempt to edit must end
 * with status 2 and nothing on the output stream.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace quillon_terminal {
namespace {

support::ProgramResult RunQuillonInPipes(const std::vector<std::string>& arguments) {
  support::TempDir dir;
  support::ProgramRun run;
  run.program = support::ProjectProgram("quillon");
  run.arguments = arguments;
  // The directory object is destroyed on return, after RunProgram has finished, so it outlasts the
  // run that works in it.
  run.workingDirectory = dir.path();
  run.timeoutSeconds = 20;
  return support::RunProgram(run);
}

TEST(QuillonWithoutTerminal, PrintsTheCommandLineHelpForAHelpRequest) {
  for (const char* request : {"--help", "/?", "-H"}) {
    const support::ProgramResult result = RunQuillonInPipes({request});
    EXPECT_EQ(result.exitStatus, 0) << request;
    EXPECT_EQ(result.out,
              "HELP - COMMAND LINE\n\nUSE: QUILLON [DOOM EXE filename]\n\n\n\n"
              "Enter the DOOM EXE filename that you want to load when\n"
              "Quillon starts, at the command line\n\n"
              "--charmap NAME|FILE - Show and type entry texts through a character\n"
              "  map: cp437 (the default), ascii, ru-keyboard or a mapping file\n")
        << request;
    EXPECT_EQ(result.err, "");
  }
}

TEST(QuillonWithoutTerminal, RefusesToEditAndTouchesNothing) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, std::vector<std::string>{"DOOM.EXE"}}) {
    const support::ProgramResult result = RunQuillonInPipes(arguments);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("QUILLON needs an interactive terminal"), std::string::npos)
        << result.err;
  }
}

TEST(QuillonWithoutTerminal, AMapThatCannotBeHadIsSaidBeforeAnythingElse) {
  const support::ProgramResult result = RunQuillonInPipes({"--charmap", "koi8", "DOOM.EXE"});
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.out, "");
  // Position 0 means the error text opens with this message, so the map is checked before the
  // terminal is.
  EXPECT_EQ(result.err.find("quillon: no character map koi8"), 0u) << result.err;
  EXPECT_EQ(result.err.find("interactive terminal"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace quillon_terminal
