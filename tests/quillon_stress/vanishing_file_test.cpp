// A file that is removed, made read-only (write permission taken from everyone, which the file
// layer refuses to open for writing whoever runs the tests, root included) or replaced by a
// folder after the file browser listed it and before it is loaded gives the load's message,
// and QUILLON goes on.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "model/game_version.h"
#include "support/etf_image.h"
#include "support/file_bytes.h"
#include "support/quillon_tmux.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace quillon_stress {
namespace {

using TmuxQuillon = support::QuillonTmux;

enum class Change { kRemoved, kReadOnly, kFolder };

struct Vanishing {
  const char* command;  // the tmux key of the load command
  const char* fileName;
  Change change;
  const char* message;
  const char* name;
};

void PrintTo(const Vanishing& vanishing, std::ostream* out) {
  *out << vanishing.name;
}

class QuillonVanishingFile : public TmuxQuillon, public testing::WithParamInterface<Vanishing> {};

TEST_P(QuillonVanishingFile, GivesTheLoadsMessageAndGoesOn) {
  const Vanishing c = GetParam();
  const model::GameVersion version = *model::FindGameVersion(model::kDoom19Name);
  support::WriteFileBytes(File("DOOM.EXE"), tools::mkdoomexe::BuildSyntheticExe(version, 5));
  support::WriteFileBytes(File("VICTIM.ETF"), support::EtfImage("DOOM 1.9", 1, {"a", "b"}));
  // Loaded at start under a name no browser mask matches, so the victim is the only file listed.
  support::WriteFileBytes(File("START.TBL"), support::EtfImage("DOOM 1.9", 1, {"x", "y"}));
  ASSERT_TRUE(StartOn("START.TBL"));
  Keys({c.command});
  ASSERT_TRUE(Expect(c.fileName));
  const std::string path = File(c.fileName);
  switch (c.change) {
    case Change::kRemoved:
      ASSERT_EQ(unlink(path.c_str()), 0);
      break;
    case Change::kReadOnly:
      ASSERT_EQ(chmod(path.c_str(), 0444), 0);
      break;
    case Change::kFolder:
      ASSERT_EQ(unlink(path.c_str()), 0);
      ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
      break;
  }
  AnswerWhenShown(c.fileName, "Enter");
  ASSERT_TRUE(AnswerWhenShown(c.message, "Enter"));
  ASSERT_TRUE(tmux_->WaitForTextGone(c.message)) << tmux_->Capture();
  Keys({"Down"});
  ASSERT_TRUE(Expect("ENTRY: 1"));
  ExitQuillon();
  ExpectUserScreenBack(0);
  if (c.change == Change::kReadOnly) {
    EXPECT_EQ(support::PermissionBits(path), 0444u);
    EXPECT_FALSE(support::ReadFileBytes(path).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, QuillonVanishingFile,
    testing::Values(
        Vanishing{"F3", "DOOM.EXE", Change::kRemoved, "unable to open file", "ExeRemoved"},
        Vanishing{"F3", "DOOM.EXE", Change::kReadOnly, "an error occurred while loading",
                  "ExeMadeReadOnly"},
        Vanishing{"F3", "DOOM.EXE", Change::kFolder, "unable to open file", "ExeNowAFolder"},
        Vanishing{"F5", "VICTIM.ETF", Change::kRemoved, "unable to open file", "TableRemoved"},
        Vanishing{"F5", "VICTIM.ETF", Change::kReadOnly, "an error occurred while loading",
                  "TableMadeReadOnly"},
        Vanishing{"F5", "VICTIM.ETF", Change::kFolder, "unable to open file", "TableNowAFolder"}),
    [](const testing::TestParamInfo<Vanishing>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillon_stress
