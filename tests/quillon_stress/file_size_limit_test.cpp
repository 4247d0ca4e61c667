// Writes that fail part-way, through a file size limit (with SIGXFSZ ignored, so a write past
// it fails instead of ending the program): the user sees the save's message and QUILLON goes
// on; a table file keeps its old bytes. TBLPATCH reports the failure and ends normally.
#include <filesystem>

#include "model/cheat_codec.h"
#include "model/entry_layout.h"
#include "model/game_version.h"
#include "support/etf_image.h"
#include "support/file_bytes.h"
#include "support/quillon_tmux.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "tools/mkdoomexe/synthetic_exe.h"

namespace quillon_stress {
namespace {

using TmuxQuillon = support::QuillonTmux;

// The shell words that run the rest of the line under a file size limit of blocks * 512 bytes.
std::string UnderFileSizeLimit(int blocks) {
  return "sh -c 'trap \"\" XFSZ; ulimit -f " + std::to_string(blocks) + "; exec \"$0\" \"$@\"' ";
}

std::string SlotBytes(const std::string& image, const model::EntrySlot& slot) {
  return image.substr(static_cast<std::size_t>(slot.first),
                      static_cast<std::size_t>(slot.Length()));
}

// The texts a load of the image gives, as a table file would hold them.
std::vector<std::string> TextsOf(const std::string& image, const model::GameVersion& version) {
  std::vector<std::string> texts;
  for (int n = 0; n <= version.lastEntry; ++n) {
    const std::string bytes = SlotBytes(image, *model::EntryRange(version.name, n));
    texts.push_back(n >= version.firstCheatEntry ? model::DecodeCheatText(bytes) : bytes);
  }
  return texts;
}

using QuillonFileSizeLimit = TmuxQuillon;

TEST_F(QuillonFileSizeLimit, SavingATableFileFailsWithItsMessageAndKeepsTheOldFile) {
  const model::GameVersion version = *model::FindGameVersion(model::kDoom1666Name);
  const std::string table =
      support::EtfImage(version.name, version.firstCheatEntry,
                        TextsOf(tools::mkdoomexe::BuildSyntheticExe(version, 6), version));
  support::WriteFileBytes(File("T.ETF"), table);
  // 2048 bytes: the table needs 9140.
  ASSERT_TRUE(StartOn("T.ETF", UnderFileSizeLimit(4)));
  Keys({"Enter"});
  ASSERT_TRUE(Expect("ENTRY EDITOR"));
  tmux_->SendText("Z");
  Keys({"Enter"});
  ASSERT_TRUE(Expect("ENTRY VIEW"));
  Keys({"s"});
  ASSERT_TRUE(Expect("an error occurred while saving"));
  EXPECT_EQ(support::ReadFileBytes(File("T.ETF")), table);
  AnswerWhenShown("an error occurred while saving", "Enter");
  ASSERT_TRUE(tmux_->WaitForTextGone("an error occurred while saving")) << tmux_->Capture();
  Keys({"Down"});
  ASSERT_TRUE(Expect("ENTRY: 1"));
  ExitQuillon("n");  // the edit was never saved
  ExpectUserScreenBack(0);
  EXPECT_EQ(support::ReadFileBytes(File("T.ETF")), table);
  EXPECT_EQ(support::DirectoryNames(tmux_->dir().path()),
            (std::vector<std::string>{"T.ETF", "stty.after", "stty.before", "tmux.conf"}));
}

TEST_F(QuillonFileSizeLimit, SavingIntoAnExecutableFailsPartWayWithItsMessageAndGoesOn) {
  const model::GameVersion version = *model::FindGameVersion(model::kDoom1666Name);
  const std::string image = tools::mkdoomexe::BuildSyntheticExe(version, 7);
  support::WriteFileBytes(File("DOOM.EXE"), image);
  // 650240 bytes: entries 0 to 20 lie below, entry 21 (at 666556) above.
  ASSERT_TRUE(StartOn("DOOM.EXE", UnderFileSizeLimit(1270)));
  Keys({"Enter"});
  ASSERT_TRUE(Expect("ENTRY EDITOR"));
  Keys({"C-u"});
  tmux_->SendText("EDITED");
  Keys({"Enter"});
  ASSERT_TRUE(Expect("EDITED"));
  Keys({"s"});
  ASSERT_TRUE(AnswerWhenShown("an error occurred while saving", "Enter"));
  ASSERT_TRUE(tmux_->WaitForTextGone("an error occurred while saving")) << tmux_->Capture();
  Keys({"Down"});
  ASSERT_TRUE(Expect("ENTRY: 1"));
  ExitQuillon("n");
  ExpectUserScreenBack(0);

  const std::string after = support::ReadFileBytes(File("DOOM.EXE"));
  ASSERT_EQ(after.size(), image.size());
  std::string edited = "EDITED";
  edited.resize(static_cast<std::size_t>(model::EntryRange(version.name, 0)->Length()), '\0');
  EXPECT_EQ(SlotBytes(after, *model::EntryRange(version.name, 0)), edited);
  for (int n = 21; n <= version.lastEntry; ++n) {
    const model::EntrySlot slot = *model::EntryRange(version.name, n);
    EXPECT_EQ(SlotBytes(after, slot), SlotBytes(image, slot)) << n;
  }
}

TEST(TblpatchFileSizeLimit, AWriteFailingPartWayIsReportedAndTheRunEnds) {
  const model::GameVersion version = *model::FindGameVersion(model::kDoom1666Name);
  support::TempDir dir;
  const std::string image = tools::mkdoomexe::BuildSyntheticExe(version, 8);
  support::WriteFileBytes(dir.File("DOOM.EXE"), image);
  support::WriteFileBytes(
      dir.File("T.ETF"),
      support::EtfImage(version.name, version.firstCheatEntry,
                        TextsOf(tools::mkdoomexe::BuildSyntheticExe(version, 9), version)));
  support::ProgramResult result;
  {
    support::FileSizeLimit limit(650000);
    result = support::RunProgram(
        {support::ProjectProgram("tblpatch"), {"T.ETF", "DOOM.EXE", "/q"}, "", dir.path()});
  }
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitStatus, 1);  // a save that failed, ended normally
  EXPECT_NE(result.err.find("an error occurred while saving"), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find("PROGRAM TERMINATED"), std::string::npos) << result.err;
  EXPECT_EQ(support::ReadFileBytes(dir.File("DOOM.EXE")).size(), image.size());
}

}  // namespace
}  // namespace quillon_stress
