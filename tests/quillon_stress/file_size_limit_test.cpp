// Writes that fail part-way, through a file size limit: every program treats a write past it
// as a failed write (the system would otherwise end it by SIGXFSZ), so the user sees the save's
// message and QUILLON goes on; a file written whole keeps its old bytes and no temporary file
// is left. The batch programs report the failure and end with their status for it.
#include <filesystem>
#include <string>
#include <vector>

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

// The shell words that run the rest of the line under a file size limit of blocks * 512 bytes,
// with SIGXFSZ as the system has it: ending the program unless the program itself says not.
std::string UnderFileSizeLimit(int blocks) {
  return "sh -c 'ulimit -f " + std::to_string(blocks) + "; exec \"$0\" \"$@\"' ";
}

std::string SlotBytes(const std::string& image, const model::EntrySlot& slot) {
  return image.substr(static_cast<std::size_t>(slot.first),
                      static_cast<std::size_t>(slot.Length()));
}

// The texts a load of the image gives, as a table file would hold them.
std::vector<std::string> TextsOf(const std::string& image, const model::GameVersion& version) {
  std::vector<std::string> texts;
  for (int n = 0; n <= version.lastEntry; ++n) {
    const std::string bytes = SlotBytes(image, *model::EntryRange(version, n));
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
  edited.resize(static_cast<std::size_t>(model::EntryRange(version, 0)->Length()), '\0');
  EXPECT_EQ(SlotBytes(after, *model::EntryRange(version, 0)), edited);
  for (int n = 21; n <= version.lastEntry; ++n) {
    const model::EntrySlot slot = *model::EntryRange(version, n);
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

// One run of a batch program in a folder of its own, under a file size limit of blocks * 512
// bytes and with SIGXFSZ as the system has it.
struct BatchCase {
  const char* name;
  const char* program;
  std::vector<std::string> arguments;  // file names relative to the folder
  int blocks;
  int status;
  std::string message;         // a part of what the program printed (both streams)
  std::string standardOutput;  // the file its standard output is sent into, if any
  std::string kept;            // a file whose bytes are kept, if any,
  std::string keptAs;          // under this name afterwards (empty: its own)
  std::string absent;          // a file that is not there afterwards, if any
};

void PrintTo(const BatchCase& c, std::ostream* out) {
  *out << c.name;
}

class BatchFileSizeLimit : public testing::TestWithParam<BatchCase> {};

TEST_P(BatchFileSizeLimit, AWritePastTheLimitIsAFailedWrite) {
  const BatchCase& c = GetParam();
  const model::GameVersion version = *model::FindGameVersion(model::kDoom1666Name);
  support::TempDir dir;
  const std::string image = tools::mkdoomexe::BuildSyntheticExe(version, 10);
  support::WriteFileBytes(dir.File("DOOM.EXE"), image);
  support::WriteFileBytes(
      dir.File("ED.ETF"),
      support::EtfImage(version.name, version.firstCheatEntry,
                        TextsOf(tools::mkdoomexe::BuildSyntheticExe(version, 11), version)));
  // The earlier numbering of DOOM 1.9 (last entry 183, cheats from 167), for TBLCONV.
  support::WriteFileBytes(
      dir.File("EARLIER.ETF"),
      support::EtfImage(model::kDoom19Name, 167, std::vector<std::string>(184, "an earlier text")));
  const support::ProgramResult made =
      support::RunProgram({support::ProjectProgram("tbldeh"),
                           {"export", "ED.ETF", "DOOM.EXE", "-o", "ok.deh"},
                           "",
                           dir.path()});
  ASSERT_TRUE(support::PathExists(dir.File("ok.deh"))) << made.err;
  for (const char* old : {"old.etf", "old.deh"}) support::WriteFileBytes(dir.File(old), "old");
  const std::string keptBytes = c.kept.empty() ? "" : support::ReadFileBytes(dir.File(c.kept));

  support::ProgramRun run;
  run.program = "/bin/sh";
  run.arguments = {"-c",
                   "ulimit -f " + std::to_string(c.blocks) + "; exec \"$0\" \"$@\"" +
                       (c.standardOutput.empty() ? "" : " >" + c.standardOutput),
                   support::ProjectProgram(c.program)};
  run.arguments.insert(run.arguments.end(), c.arguments.begin(), c.arguments.end());
  run.workingDirectory = dir.path();
  const support::ProgramResult result = support::RunProgram(run);

  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitStatus, c.status) << result.out << result.err;
  EXPECT_NE((result.out + result.err).find(c.message), std::string::npos)
      << result.out << result.err;
  EXPECT_EQ(result.err.find("PROGRAM TERMINATED"), std::string::npos) << result.err;
  if (!c.kept.empty()) {
    EXPECT_EQ(support::ReadFileBytes(dir.File(c.keptAs.empty() ? c.kept : c.keptAs)), keptBytes);
  }
  if (!c.absent.empty()) {
    EXPECT_FALSE(support::PathExists(dir.File(c.absent)));
  }
  for (const std::string& name : support::DirectoryNames(dir.path())) {
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << " was left behind";
  }
}

// 4 blocks are 2048 bytes: a table needs over 9000, the patch over 6000; 1270 blocks stop a
// write into the executable part-way (entry 21 of DOOM 1.666 lies above).
INSTANTIATE_TEST_SUITE_P(
    Programs, BatchFileSizeLimit,
    testing::Values(BatchCase{"TbldehImport",
                              "tbldeh",
                              {"import", "ok.deh", "DOOM.EXE", "-o", "old.etf"},
                              4,
                              1,
                              "old.etf: SAVE ERROR: an error occurred while saving",
                              "",
                              "old.etf",
                              "",
                              ""},
                    BatchCase{"TbldehImportToANewTable",
                              "tbldeh",
                              {"import", "ok.deh", "DOOM.EXE", "-o", "new.etf"},
                              4,
                              1,
                              "new.etf: SAVE ERROR: an error occurred while saving",
                              "",
                              "",
                              "",
                              "new.etf"},
                    BatchCase{"TbldehExport",
                              "tbldeh",
                              {"export", "ED.ETF", "DOOM.EXE", "-o", "old.deh"},
                              4,
                              1,
                              "old.deh: SAVE ERROR: an error occurred while saving",
                              "",
                              "old.deh",
                              "",
                              ""},
                    BatchCase{"TbldehExportToStandardOutput",
                              "tbldeh",
                              {"export", "ED.ETF", "DOOM.EXE"},
                              4,
                              1,
                              "standard output: unable to write it",
                              "out.deh",
                              "",
                              "",
                              ""},
                    BatchCase{"TbldehApply",
                              "tbldeh",
                              {"apply", "ok.deh", "DOOM.EXE"},
                              1270,
                              1,
                              "DOOM.EXE: SAVE ERROR: an error occurred while saving",
                              "",
                              "",
                              "",
                              ""},
                    BatchCase{"Tblpatch",
                              "tblpatch",
                              {"ED.ETF", "DOOM.EXE", "/q"},
                              1270,
                              1,
                              "an error occurred while saving",
                              "",
                              "",
                              "",
                              ""},
                    BatchCase{"Tblconv",
                              "tblconv",
                              {"EARLIER.ETF"},
                              4,
                              1,
                              "an error occurred while saving",
                              "",
                              "EARLIER.ETF",
                              "EARLIER.old",
                              ""},
                    BatchCase{"Mkdoomexe",
                              "mkdoomexe",
                              {"1.9", "NEW.EXE"},
                              4,
                              1,
                              "mkdoomexe: cannot write NEW.EXE",
                              "",
                              "",
                              "",
                              ""}),
    [](const testing::TestParamInfo<BatchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillon_stress
