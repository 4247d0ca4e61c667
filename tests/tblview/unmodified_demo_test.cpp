// mkdoomexe's executables as they come, in Debian's Freedoom: the game draws every text whole,
// so a newcomer's first look at the demo finds nothing wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/game_version.h"
#include "support/file_bytes.h"
#include "support/freedoom.h"
#include "support/temp_dir.h"
#include "tblview_fixture.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace tblview_test {
namespace {

class UnmodifiedDemo : public testing::Test {
 protected:
  void SetUp() override { SKIP_WITHOUT_FREEDOOM2(); }
  support::TempDir dir;
};

TEST_F(UnmodifiedDemo, EveryVersionIsDrawnWholeWhateverTheSeed) {
  for (const model::GameVersion& version : model::kGameVersions) {
    for (const uint64_t seed : {1u, 2u, 9u}) {
      SCOPED_TRACE(std::string(version.name) + " seed " + std::to_string(seed));
      const std::string exe = dir.File("DOOM.EXE");
      support::WriteFileBytes(exe, tools::mkdoomexe::BuildSyntheticExe(version, seed));
      const RunResult run = RunTblview({exe, "--wad", support::kFreedoom2Wad, "--list"});
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(run.out.find("\tcut\n"), std::string::npos) << run.out;
    }
  }
}

// The README's example: a gamma message and the quit prompt, drawn into a picture.
TEST_F(UnmodifiedDemo, TheReadmeExampleDrawsTheQuitPromptWhole) {
  const std::string exe = dir.File("DOOM.EXE");
  support::WriteFileBytes(
      exe, tools::mkdoomexe::BuildSyntheticExe(*model::FindGameVersion(model::kDoom19Name), 1));
  const RunResult run = RunTblview({exe, "--wad", support::kFreedoom2Wad, "--entry", "3", "--entry",
                                    "44", "-o", dir.File("two.png")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(dir.File("two.png")));
}

}  // namespace
}  // namespace tblview_test
