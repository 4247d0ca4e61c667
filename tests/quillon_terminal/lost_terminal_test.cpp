// The terminal goes away while a program waits for a key (its window closed): the program ends
// in bounded time, as a hangup ends it, whether or not the terminal is its controlling terminal
// (without one, as under setsid, no hangup signal comes: only the end of its input).
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "model/game_version.h"
#include "support/etf_image.h"
#include "support/file_bytes.h"
#include "support/pty_session.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace quillon_terminal {
namespace {

struct Waiting {
  const char* name;
  const char* program;
  std::vector<std::string> arguments;
  const char* shown;  // what is on show while it waits for the key
  // How it ends once the terminal is gone: with the hangup signal, and without it.
  int status;
  int statusWithoutHangup;
};

const Waiting kWaits[] = {
    {"QuillonInTheMenu", "quillon", {"DOOM.EXE"}, "ENTRY VIEW", 128 + SIGHUP, 128 + SIGHUP},
    {"TblpatchMessageBox", "tblpatch", {}, "ETF NAME MISSING", 128 + SIGHUP, 128 + SIGHUP},
    // TBLCONV reads its answer as a line program does: the end of the input is no.
    {"TblconvQuestion", "tblconv", {"t.etf"}, "replace t.old? (y/n)", 128 + SIGHUP, 1},
};

struct Case {
  Waiting waiting;
  bool controllingTerminal;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.waiting.name << (c.controllingTerminal ? "" : "WithoutControllingTerminal");
}

class LostTerminal : public ::testing::TestWithParam<Case> {};

TEST_P(LostTerminal, EndsAsAHangupDoes) {
  const Case c = GetParam();
  support::TempDir dir;
  const std::string image =
      tools::mkdoomexe::BuildSyntheticExe(*model::FindGameVersion(model::kDoom19Name), 2);
  support::WriteFileBytes(dir.File("DOOM.EXE"), image);
  // A table in the earlier numbering (DOOM 1.9's entries one short), which TBLCONV converts.
  support::WriteFileBytes(dir.File("t.etf"), support::EtfImage(model::kDoom19Name, 167,
                                                               std::vector<std::string>(184, "t")));
  support::WriteFileBytes(dir.File("t.old"), "an older table");
  support::PtySession pty;
  if (!c.controllingTerminal) pty.WithoutControllingTerminal();
  ASSERT_TRUE(
      pty.Start(support::ProjectProgram(c.waiting.program), c.waiting.arguments, dir.path()));
  ASSERT_TRUE(pty.WaitForText(c.waiting.shown)) << pty.output();
  ASSERT_TRUE(pty.WaitForQuiet(0.3));
  pty.CloseTerminal();
  EXPECT_EQ(pty.WaitForExit(10),
            c.controllingTerminal ? c.waiting.status : c.waiting.statusWithoutHangup)
      << "-1: still running after 10 s";
  EXPECT_EQ(support::ReadFileBytes(dir.File("DOOM.EXE")), image);
  EXPECT_EQ(support::ReadFileBytes(dir.File("t.old")), "an older table");
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const Waiting& waiting : kWaits) {
    for (bool controlling : {true, false}) cases.push_back({waiting, controlling});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Waits, LostTerminal, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.waiting.name) +
                                  (info.param.controllingTerminal ? "" : "WithoutControlling");
                         });

}  // namespace
}  // namespace quillon_terminal
