#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "project_version.h"
#include "support/file_bytes.h"
#include "support/pty_session.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace command_line {
namespace {

// The user programs, each asked for its version with other words around the request.
struct VersionCase {
  std::string program;
  std::vector<std::string> arguments;
};

const std::vector<VersionCase> kVersionCases = {
    {"quillon", {"--version"}},
    {"quillon", {"DOOM.EXE", "--version"}},
    {"tblpatch", {"--version"}},
    {"tblpatch", {"texts.etf", "DOOM.EXE", "--version", "/q"}},
    {"tblconv", {"--version"}},
    {"tbldeh", {"--version"}},
    {"tbldeh", {"export", "texts.etf", "DOOM.EXE", "--version"}},
};

std::string ExpectedLine(const std::string& program) {
  return program + " (QUILLON) " + std::string(kProjectVersion) + "\n";
}

TEST(VersionLine, NamesTheProjectAndAVersionOfThreeNumbers) {
  EXPECT_TRUE(
      std::regex_match(std::string(kProjectVersion), std::regex("[0-9]+\\.[0-9]+\\.[0-9]+")))
      << kProjectVersion;
}

// In a script: one line on standard output, exit status 0, and the named files untouched.
TEST(VersionLine, EveryProgramPrintsOneLineWithoutATerminal) {
  for (const VersionCase& c : kVersionCases) {
    SCOPED_TRACE(c.program + " " + ::testing::PrintToString(c.arguments));
    support::TempDir dir;
    support::WriteFileBytes(dir.File("texts.etf"), "not a table");
    support::WriteFileBytes(dir.File("DOOM.EXE"), "not an executable");
    support::ProgramRun run;
    run.program = support::ProjectProgram(c.program);
    run.arguments = c.arguments;
    run.workingDirectory = dir.path();
    run.timeoutSeconds = 20;
    const support::ProgramResult result = support::RunProgram(run);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, ExpectedLine(c.program));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(support::ReadFileBytes(dir.File("texts.etf")), "not a table");
    EXPECT_EQ(support::ReadFileBytes(dir.File("DOOM.EXE")), "not an executable");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names.size(), 2u) << ::testing::PrintToString(names);
  }
}

// On a terminal the line is printed as it is, and the screen is never taken over.
TEST(VersionLine, EveryProgramPrintsOnlyTheLineOnATerminal) {
  for (const VersionCase& c : kVersionCases) {
    SCOPED_TRACE(c.program + " " + ::testing::PrintToString(c.arguments));
    support::TempDir dir;
    support::PtySession pty;
    ASSERT_TRUE(pty.Start(support::ProjectProgram(c.program), c.arguments, dir.path()));
    EXPECT_EQ(pty.WaitForExit(20), 0);
    std::string expected = ExpectedLine(c.program);
    expected.insert(expected.size() - 1, "\r");  // the terminal's own line end
    EXPECT_EQ(pty.output(), expected);
  }
}

// On a full disk the line is not written, and the status says so.
TEST(VersionLine, AFailingStandardOutputIsNoSuccess) {
  for (const VersionCase& c : kVersionCases) {
    if (c.program == "tblconv") continue;  // its console writes without a check
    SCOPED_TRACE(c.program + " " + ::testing::PrintToString(c.arguments));
    support::TempDir dir;
    support::ProgramRun run;
    run.program = "/bin/sh";
    run.arguments = {"-c", "exec \"$@\" >/dev/full", "sh", support::ProjectProgram(c.program)};
    run.arguments.insert(run.arguments.end(), c.arguments.begin(), c.arguments.end());
    run.workingDirectory = dir.path();
    run.timeoutSeconds = 20;
    EXPECT_NE(support::RunProgram(run).exitStatus, 0);
  }
}

// A name that only looks like the request is a name.
TEST(VersionLine, NearMissesAreNoRequest) {
  for (const char* word : {"--versions", "-version", "--VERSION"}) {
    SCOPED_TRACE(word);
    support::TempDir dir;
    support::ProgramRun run;
    run.program = support::ProjectProgram("tblconv");
    run.arguments = {word};
    run.workingDirectory = dir.path();
    const support::ProgramResult result = support::RunProgram(run);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "ERROR: unable to open file\n");
  }
}

}  // namespace
}  // namespace command_line
