// QUILLON ended by SIGTERM or SIGHUP, in the entry menu and in the entry editor, gives the
// terminal back as it was and leaves the file alone.
#include <signal.h>

#include "model/game_version.h"
#include "support/file_bytes.h"
#include "support/quillon_tmux.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace quillon_stress {
namespace {

using TmuxQuillon = support::QuillonTmux;

// One case: the signal to send, whether the entry editor is opened first, and the name shown for
// it.
struct Ending {
  int signal;
  bool inEntryEditor;
  const char* name;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Ending;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const Ending& ending, std::ostream* out) {
  *out << ending.name;
}

class QuillonEndingSignal : public TmuxQuillon, public testing::WithParamInterface<Ending> {};

TEST_P(QuillonEndingSignal, RestoresTheTerminalAndEndsAsTheSignalDoes) {
  const Ending ending = GetParam();
  const std::string image =
      tools::mkdoomexe::BuildSyntheticExe(*model::FindGameVersion(model::kDoom19Name), 3);
  support::WriteFileBytes(File("DOOM.EXE"), image);
  ASSERT_TRUE(StartOn("DOOM.EXE"));
  if (ending.inEntryEditor) {
    Keys({"Enter"});
    ASSERT_TRUE(Expect("ENTRY EDITOR"));
    // Leaves an unsaved edit pending, so the file comparison at the end also shows that ending by
    // a signal does not write it.
    tmux_->SendText("typed");
    // The signal must not overtake the typing, so wait until the text is on the screen.
    ASSERT_TRUE(Expect("typed"));
  }
  const int pid = QuillonPid();
  ASSERT_GT(pid, 0) << "no quillon process";
  ASSERT_EQ(kill(pid, ending.signal), 0);
  // The expected exit status is 143 for SIGTERM and 129 for SIGHUP.
  ExpectUserScreenBack(128 + ending.signal);
  EXPECT_EQ(support::ReadFileBytes(File("DOOM.EXE")), image);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuillonEndingSignal,
                         testing::Values(Ending{SIGTERM, false, "TermInTheMenu"},
                                         Ending{SIGHUP, false, "HupInTheMenu"},
                                         Ending{SIGTERM, true, "TermInTheEntryEditor"},
                                         Ending{SIGHUP, true, "HupInTheEntryEditor"}),
                         [](const testing::TestParamInfo<Ending>& info) {
                           // Test names must be unique and free of spaces and punctuation.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quillon_stress
