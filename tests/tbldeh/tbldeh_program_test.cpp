#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "model/entry_description.h"
#include "model/game_version.h"
#include "patch/patch_files.h"
#include "program_fixture.h"
#include "support/deh_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace deh_test {
namespace {

using support::PathExists;
using support::ReadFileBytes;

// A DOOM 1.9 executable, a table with every text of it changed, and files that are neither.
struct TbldehFixture : EditedTableFixture {
  void SetUp() override {
    EditedTableFixture::SetUp();
    support::WriteFileBytes(dir.File("notes.txt"), "Not a patch and not an executable.\n");
  }

  // Every line tbldeh writes to standard error is one message of its own.
  static void ExpectMessageLines(const support::ProgramResult& run) {
    for (const std::string& line : Lines(run.err)) {
      EXPECT_EQ(line.rfind("tbldeh: ", 0), 0u) << line;
    }
  }
};

TEST_F(TbldehFixture, ExitStatusesOfFailures) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string message;  // a part of standard error
  };
  const std::string missing = dir.File("missing.etf");
  const std::string notes = dir.File("notes.txt");
  const std::string out = dir.File("out.deh");
  const std::string readOnly = dir.File("read_only.deh");
  const std::string readOnlyTable = dir.File("read_only.etf");
  const std::string folder = dir.File("folder.deh");
  for (const std::string& name : {readOnly, readOnlyTable}) {
    support::WriteFileBytes(name, "kept");
    support::MakeReadOnly(name);
  }
  std::filesystem::create_directory(folder);
  support::WriteFileBytes(dir.File("good.deh"), PatchHead(19) + "Text 3 3\nabcdef\n");
  const Case cases[] = {
      {{}, 2, "no command given"},
      {{"frobnicate", table, base}, 2, "unknown command frobnicate"},
      {{"export", table}, 2, "takes two file names"},
      {{"export", table, base, out}, 2, "takes two file names"},
      {{"export", table, base, "--quiet"}, 2, "unknown option --quiet"},
      {{"export", table, base, "-o"}, 2, "-o needs a file name"},
      {{"import", out, base, "--bex"}, 2, "--bex is for export only"},
      {{"apply", out, base, "-o", dir.File("x.etf")}, 2, "takes no -o"},
      {{"export", missing, base, "-o", out}, 1, missing},
      {{"export", table, notes, "-o", out}, 1, notes},
      {{"export", table, missing, "-o", out}, 1, missing},
      {{"import", missing, base, "-o", dir.File("t.etf")},
       1,
       missing + ": LOAD ERROR: unable to open file"},
      {{"import", notes, base, "-o", dir.File("t.etf")}, 1, "not a DeHackEd patch"},
      {{"apply", notes, base}, 1, "not a DeHackEd patch"},
      {{"import", dir.File("good.deh"), notes, "-o", dir.File("t.etf")}, 1, notes},
      {{"apply", dir.File("good.deh"), notes}, 1, notes},
      {{"export", table, base, "-o", readOnly}, 1, readOnly + ": SAVE ERROR: unable to open file"},
      {{"export", table, base, "-o", folder}, 1, folder},
      {{"import", dir.File("good.deh"), base, "-o", readOnlyTable}, 1, readOnlyTable},
  };
  const std::string baseBytes = ReadFileBytes(base);
  for (const Case& c : cases) {
    const support::ProgramResult run = RunTool("tbldeh", c.arguments);
    std::string shown;
    for (const std::string& word : c.arguments) shown += word + " ";
    EXPECT_EQ(run.exitStatus, c.status) << shown << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << shown << run.err;
    EXPECT_EQ(run.out, "") << shown;
    ExpectMessageLines(run);
    if (c.status == 2) {
      EXPECT_NE(run.err.find("usage: tbldeh"), std::string::npos) << shown;
    }
  }
  EXPECT_FALSE(PathExists(out));
  EXPECT_EQ(ReadFileBytes(readOnly), "kept");
  EXPECT_EQ(ReadFileBytes(readOnlyTable), "kept");
  EXPECT_EQ(ReadFileBytes(notes), "Not a patch and not an executable.\n");
  EXPECT_FALSE(PathExists(dir.File("t.etf")));
  EXPECT_EQ(ReadFileBytes(base), baseBytes);
}

TEST_F(TbldehFixture, ExportToStandardOutputOrAFile) {
  const support::ProgramResult toOutput = RunTool("tbldeh", {"export", table, base});
  EXPECT_EQ(toOutput.exitStatus, 0) << toOutput.err;
  EXPECT_EQ(toOutput.out.rfind(PatchHead(19), 0), 0u);
  ExpectMessageLines(toOutput);
  EXPECT_NE(toOutput.err.find(" left out"), std::string::npos);  // the summary

  const support::ProgramResult toFile =
      RunTool("tbldeh", {"export", table, base, "-o", dir.File("out.deh")});
  EXPECT_EQ(toFile.exitStatus, 0) << toFile.err;
  EXPECT_EQ(toFile.out, "");
  EXPECT_EQ(ReadFileBytes(dir.File("out.deh")), toOutput.out);

  const support::ProgramResult bex = RunTool("tbldeh", {"export", table, base, "--bex"});
  EXPECT_EQ(bex.exitStatus, 0) << bex.err;
  EXPECT_EQ(bex.out.rfind(PatchHead(19, true) + "[STRINGS]\n", 0), 0u) << bex.out.substr(0, 300);
}

// Standard output on a full disk: the patch, the help and the version line are not written, so
// the status says nothing was written.
TEST_F(TbldehFixture, AFailingStandardOutputIsNotASuccess) {
#ifdef _WIN32
  GTEST_SKIP() << "no /dev/full";
#else
  const std::vector<std::vector<std::string>> commands = {
      {"export", table, base}, {"--help"}, {"--version"}};
  for (const std::vector<std::string>& command : commands) {
    support::ProgramRun run;
    run.program = "/bin/sh";
    run.arguments = {"-c", "exec \"$@\" >/dev/full", "sh", support::ProjectProgram("tbldeh")};
    run.arguments.insert(run.arguments.end(), command.begin(), command.end());
    const support::ProgramResult result = support::RunProgram(run);
    EXPECT_EQ(result.exitStatus, 1) << command[0] << ": " << result.err;
    EXPECT_NE(result.err.find("tbldeh: standard output: unable to write it\n"), std::string::npos)
        << command[0] << ": " << result.err;
  }
#endif
}

TEST_F(TbldehFixture, AnEntryLeftOutIsNamedAndGivesStatus3) {
  // A carriage return would become a line end in some port's reading of the patch.
  const int entry = 3;
  std::vector<std::string> texts = edited;
  texts[entry][1] = '\r';
  WriteTableFile(table, baseTable, texts);
  const support::ProgramResult run = RunTool("tbldeh", {"export", table, base});
  EXPECT_EQ(run.exitStatus, 3) << run.err;
  EXPECT_NE(run.err.find("tbldeh: entry 3 ("), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("carriage return"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("Text "), std::string::npos);  // the rest is written
  EXPECT_EQ(run.out.find('\r'), std::string::npos);
  ExpectMessageLines(run);
}

TEST_F(TbldehFixture, ARefusedTextIsNamedWithItsLineAndGivesStatus3) {
  const std::string original = Visible(baseTable.texts[3]);
  const std::string tooLong(baseTable.texts[3].size() + 1, 'x');
  const std::string patch = dir.File("hand.deh");
  support::WriteFileBytes(patch, PatchHead(19) + "Text " + std::to_string(original.size()) + " " +
                                     std::to_string(tooLong.size()) + "\n" + original + tooLong +
                                     "\n\nText 3 3\nzzzyyy\n");
  const std::string out = dir.File("out.etf");
  const support::ProgramResult run = RunTool("tbldeh", {"import", patch, base, "-o", out});
  EXPECT_EQ(run.exitStatus, 3) << run.err;
  EXPECT_NE(run.err.find("tbldeh: " + patch + ":6: entry 3 ("), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(patch + ":9: not matched"), std::string::npos) << run.err;
  ExpectMessageLines(run);
  const model::EntryTable written = LoadTableFile(out);
  EXPECT_EQ(written.texts[3], baseTable.texts[3]);
}

// The sanitizers keep a shadow of an eighth of the memory a program uses.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kShadowEighths = 1;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr long kShadowEighths = 1;
#else
constexpr long kShadowEighths = 0;
#endif
#else
constexpr long kShadowEighths = 0;
#endif

// A patch is read in at most twice its size, and one past the limit is refused unread.
TEST_F(TbldehFixture, APatchIsReadInAtMostTwiceItsSize) {
  const std::string out = dir.File("out.etf");
  const std::string small = dir.File("small.deh");
  support::WriteFileBytes(small, PatchHead(19) + "Text 3 3\nabcdef\n");
  const support::ProgramResult baseline = RunTool("tbldeh", {"import", small, base, "-o", out});
  ASSERT_EQ(baseline.exitStatus, 0) << baseline.err;

  // Each written piece by piece, so that this process never holds one: the maximum a program
  // held counts from the fork, and under AddressSanitizer freed memory stays resident.
  constexpr std::size_t kSize = 24u << 20;
  const std::string head = PatchHead(19);
  struct Case {
    const char* name;
    std::string before;
    char fill;
    std::size_t fillCount;
    std::string after;
  };
  const Case cases[] = {
      {"code 0 bytes, as of a sparse file", head, '\0', kSize - head.size(), ""},
      {"one long [STRINGS] value", head + "[STRINGS]\nX = ", 'v', kSize - head.size() - 15, "\n"},
      {"one long Text block",
       head + "Text " + std::to_string(kSize / 2) + " " + std::to_string(kSize / 2 - 64) + "\n",
       't', kSize - head.size() - 64, ""},
  };
  for (const Case& c : cases) {
    const std::string patch = dir.File("large.deh");
    {
      std::ofstream file(patch, std::ios::binary | std::ios::trunc);
      file << c.before;
      const std::string chunk(64u << 10, c.fill);
      for (std::size_t left = c.fillCount; left > 0;) {
        const std::size_t piece = std::min(left, chunk.size());
        file.write(chunk.data(), static_cast<std::streamsize>(piece));
        left -= piece;
      }
      file << c.after;
      ASSERT_TRUE(file.good()) << patch;
    }
    const support::ProgramResult run = RunTool("tbldeh", {"import", patch, base, "-o", out});
    EXPECT_NE(run.exitStatus, 1) << c.name << run.err;
    const long extraKiB = run.peakMemoryKiB - baseline.peakMemoryKiB;
    const long limitKiB = 2 * static_cast<long>(kSize >> 10) * (8 + kShadowEighths) / 8;
    EXPECT_LE(extraKiB, limitKiB) << c.name;
  }

  const std::string huge = dir.File("huge.deh");
  support::WriteFileBytes(huge, PatchHead(19));
  std::filesystem::resize_file(huge, static_cast<std::uintmax_t>(patch::kPatchSizeLimit) + 1);
  const support::ProgramResult refused = RunTool("tbldeh", {"import", huge, base, "-o", out});
  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_NE(refused.err.find(std::string(patch::kPatchTooLargeText)), std::string::npos)
      << refused.err;
  EXPECT_LT(refused.peakMemoryKiB - baseline.peakMemoryKiB, 4096);  // never read
}

TEST_F(TbldehFixture, ImportNamesItsTableAfterThePatch) {
  ASSERT_EQ(RunTool("tbldeh", {"export", table, base, "-o", dir.File("mod.deh")}).exitStatus, 0);
  const support::ProgramResult run = RunTool("tbldeh", {"import", dir.File("mod.deh"), base});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  ASSERT_TRUE(PathExists(dir.File("mod.ETF")));
  EXPECT_EQ(LoadTableFile(dir.File("mod.ETF")).texts[0], edited[0]);
}

// How a base is kept from being written: by the read-only attribute, which the file layer
// refuses to write for everyone, or by the system itself (see support::UnwritableFile).
enum class Unwritable { kReadOnlyAttribute, kRefusedBySystem };

struct TbldehUnwritableBase : TbldehFixture, ::testing::WithParamInterface<Unwritable> {};

// A base is only read: export and import take one that may not be written (a game installed by
// a package manager, one of another user, one on read-only media) and give what they give with
// a writable one; apply, which writes into it, still refuses it with the load's message.
TEST_P(TbldehUnwritableBase, ServesExportAndImportButNotApply) {
  const std::string patch = dir.File("expected.deh");
  ASSERT_EQ(RunTool("tbldeh", {"export", table, base, "-o", patch}).exitStatus, 0);
  ASSERT_EQ(RunTool("tbldeh", {"import", patch, base, "-o", dir.File("expected.etf")}).exitStatus,
            0);
  const std::string baseBytes = ReadFileBytes(base);
  std::optional<support::UnwritableFile> refused;
  if (GetParam() == Unwritable::kReadOnlyAttribute) {
    support::MakeReadOnly(base);
  } else {
    refused.emplace(base);
    if (!refused->Done()) GTEST_SKIP() << refused->Why();
  }

  const support::ProgramResult exported =
      RunTool("tbldeh", {"export", table, base, "-o", dir.File("mod.deh")});
  EXPECT_EQ(exported.exitStatus, 0) << exported.err;
  EXPECT_EQ(ReadFileBytes(dir.File("mod.deh")), ReadFileBytes(patch));
  const support::ProgramResult imported =
      RunTool("tbldeh", {"import", patch, base, "-o", dir.File("mod.etf")});
  EXPECT_EQ(imported.exitStatus, 0) << imported.err;
  EXPECT_EQ(ReadFileBytes(dir.File("mod.etf")), ReadFileBytes(dir.File("expected.etf")));
  const support::ProgramResult applied = RunTool("tbldeh", {"apply", patch, base});
  EXPECT_EQ(applied.exitStatus, 1) << applied.err;
  EXPECT_NE(applied.err.find(base + ": LOAD ERROR: an error occurred while loading"),
            std::string::npos)
      << applied.err;
  EXPECT_EQ(ReadFileBytes(base), baseBytes);
}

INSTANTIATE_TEST_SUITE_P(Ways, TbldehUnwritableBase,
                         ::testing::Values(Unwritable::kReadOnlyAttribute,
                                           Unwritable::kRefusedBySystem),
                         [](const ::testing::TestParamInfo<Unwritable>& info) {
                           return std::string(info.param == Unwritable::kReadOnlyAttribute
                                                  ? "ReadOnlyAttribute"
                                                  : "RefusedBySystem");
                         });

// True when text is whole lines, each ending in lineEnd and holding no other CR or LF.
bool AllLinesEndIn(const std::string& text, const std::string& lineEnd) {
  std::size_t lineEnds = 0;
  for (std::size_t at = text.find(lineEnd); at != std::string::npos;
       at = text.find(lineEnd, at + lineEnd.size())) {
    ++lineEnds;
  }
  const auto count = [&](char c) { return std::count(text.begin(), text.end(), c); };
  return !text.empty() && text.ends_with(lineEnd) &&
         static_cast<std::size_t>(count('\n')) == lineEnds &&
         static_cast<std::size_t>(count('\r')) == (lineEnd == "\r\n" ? lineEnds : 0);
}

// Every line tbldeh prints (the help, the version line, the summary, a failure) ends as the
// other programs' lines do: CR LF on Windows, LF elsewhere. The patch keeps LF line ends on
// every system, so it is the same bytes everywhere.
TEST_F(TbldehFixture, LineEndsOfItsLinesAndOfThePatch) {
#ifdef _WIN32
  const std::string lineEnd = "\r\n";
#else
  const std::string lineEnd = "\n";
#endif
  const auto run = [](const std::vector<std::string>& arguments) {
    support::ProgramRun program;
    program.program = support::ProjectProgram("tbldeh");
    program.arguments = arguments;
    program.asWritten = true;
    return support::RunProgram(program);
  };
  const support::ProgramResult help = run({"--help"});
  EXPECT_TRUE(AllLinesEndIn(help.out, lineEnd)) << help.out;
  const support::ProgramResult version = run({"--version"});
  EXPECT_TRUE(AllLinesEndIn(version.out, lineEnd)) << version.out;
  const support::ProgramResult exported = run({"export", table, base});
  EXPECT_TRUE(AllLinesEndIn(exported.out, "\n")) << exported.out.substr(0, 300);
  EXPECT_TRUE(AllLinesEndIn(exported.err, lineEnd)) << exported.err;
  const support::ProgramResult failed = run({"export", dir.File("missing.etf"), base});
  EXPECT_TRUE(AllLinesEndIn(failed.err, lineEnd)) << failed.err;
  const support::ProgramResult usage = run({"frobnicate"});
  EXPECT_TRUE(AllLinesEndIn(usage.err, lineEnd)) << usage.err;
}

TEST(TbldehHelpTest, HelpGoesToStandardOutput) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--help"}, {"export", "--help"}, {"-h"}}) {
    const support::ProgramResult run = RunTool("tbldeh", arguments);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    for (const char* part : {"tbldeh export SOURCE BASE.EXE [-o OUT] [--bex]",
                             "tbldeh import PATCH BASE.EXE [--charmap MAP] [-o TABLE.ETF]",
                             "tbldeh apply PATCH DOOM.EXE", "Exit status"}) {
      EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
  }
}

// Table version, base version.
class TbldehVersionsTest
    : public ::testing::TestWithParam<std::tuple<std::string_view, std::string_view>> {};

// A table of another version whose entries carry base's texts changed: each entry that has an
// entry of the same description in base gets that entry's text rotated where it fits, every
// other entry is left empty, so that only base's own texts are changed.
std::vector<std::string> EditedInVersion(const model::EntryTable& table,
                                         const model::EntryTable& base) {
  std::vector<std::string> texts(table.entryCount);
  for (int n = 0; n < table.entryCount; ++n) {
    const std::string description = model::EntryDescription(table.version.Row(), n);
    for (int m = 0; m < base.entryCount; ++m) {
      if (model::EntryDescription(base.version.Row(), m) != description) continue;
      const std::string rotated = Rotated(Visible(base.texts[m]));
      const std::string text = WithVisible(table.texts[n], rotated);
      if (Visible(text) == rotated && text.size() <= base.texts[m].size()) texts[n] = text;
      break;
    }
  }
  return texts;
}

// Export then import gives back the texts; apply writes what TBLPATCH writes for the table.
TEST_P(TbldehVersionsTest, RoundTripAndApplyAsTblpatch) {
  const auto [tableVersion, baseVersion] = GetParam();
  support::TempDir dir;
  const model::EntryTable source = WriteSyntheticExe(dir.File("source.exe"), tableVersion, 3);
  const model::EntryTable base = WriteSyntheticExe(dir.File("base.exe"), baseVersion, 3);
  const std::vector<std::string> edited =
      tableVersion == baseVersion ? RotatedTexts(base) : EditedInVersion(source, base);
  WriteTableFile(dir.File("edited.etf"), source, edited);

  const support::ProgramResult exported = RunTool(
      "tbldeh", {"export", dir.File("edited.etf"), dir.File("base.exe"), "-o", dir.File("p.deh")});
  ASSERT_EQ(exported.exitStatus, 0) << exported.err;

  const support::ProgramResult imported = RunTool(
      "tbldeh", {"import", dir.File("p.deh"), dir.File("base.exe"), "-o", dir.File("back.etf")});
  ASSERT_EQ(imported.exitStatus, 0) << imported.err;

  // TBLPATCH writes the edited table into one copy of the base, tbldeh the patch into another.
  const std::string baseBytes = ReadFileBytes(dir.File("base.exe"));
  support::WriteFileBytes(dir.File("by_tblpatch.exe"), baseBytes);
  support::WriteFileBytes(dir.File("by_tbldeh.exe"), baseBytes);
  ASSERT_EQ(
      RunTool("tblpatch", {dir.File("edited.etf"), dir.File("by_tblpatch.exe"), "/q"}).exitStatus,
      0);
  const support::ProgramResult applied =
      RunTool("tbldeh", {"apply", dir.File("p.deh"), dir.File("by_tbldeh.exe")});
  ASSERT_EQ(applied.exitStatus, 0) << applied.err;
  const std::string byTblpatch = ReadFileBytes(dir.File("by_tblpatch.exe"));
  EXPECT_NE(byTblpatch, baseBytes);
  EXPECT_TRUE(ReadFileBytes(dir.File("by_tbldeh.exe")) == byTblpatch)
      << "apply and TBLPATCH wrote different executables";

  // The executable TBLPATCH wrote, as the source, gives the same patch as the table.
  const support::ProgramResult fromExe =
      RunTool("tbldeh", {"export", dir.File("by_tblpatch.exe"), dir.File("base.exe")});
  EXPECT_EQ(fromExe.exitStatus, 0) << fromExe.err;
  EXPECT_TRUE(fromExe.out == ReadFileBytes(dir.File("p.deh")))
      << "the edited executable and its table give different patches";

  // The source is told by its contents, not by its name.
  support::WriteFileBytes(dir.File("exe.etf"), byTblpatch);
  support::WriteFileBytes(dir.File("table.exe"), ReadFileBytes(dir.File("edited.etf")));
  for (const char* misnamed : {"exe.etf", "table.exe"}) {
    const support::ProgramResult run =
        RunTool("tbldeh", {"export", dir.File(misnamed), dir.File("base.exe")});
    EXPECT_EQ(run.exitStatus, 0) << misnamed << run.err;
    EXPECT_TRUE(run.out == fromExe.out) << misnamed;
  }

  // The imported table holds what the executable now holds: a patch between them is empty.
  const support::ProgramResult between =
      RunTool("tbldeh", {"export", dir.File("back.etf"), dir.File("by_tbldeh.exe")});
  EXPECT_EQ(between.exitStatus, 0) << between.err;
  const int doomVersion = baseVersion == "DOOM 1.666" ? 16 : baseVersion == "DOOM 1.9" ? 19 : 21;
  EXPECT_EQ(between.out, PatchHead(doomVersion))
      << "the imported table differs from the patched executable";
  const model::EntryTable back = LoadTableFile(dir.File("back.etf"));
  if (tableVersion == baseVersion) {
    for (int n = 0; n < base.entryCount; ++n) EXPECT_EQ(back.texts[n], edited[n]) << "entry " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(AllPairs, TbldehVersionsTest,
                         ::testing::Combine(::testing::ValuesIn(kVersionNames),
                                            ::testing::ValuesIn(kVersionNames)),
                         [](const auto& info) {
                           auto shortName = [](std::string_view name) {
                             std::string shortened(name);
                             std::erase_if(shortened, [](char c) { return c == ' ' || c == '.'; });
                             return shortened;
                           };
                           return shortName(std::get<0>(info.param)) + "Into" +
                                  shortName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace deh_test
