/*
 * Runs tblpatch on synthetic executables and table files in a temporary directory and compares the
 * whole patched executable with an expected image. The parameterised test crosses the listed table
 * versions with the same executable versions, shown and quiet, and takes its expectation from
 * ExpectedExe. The two plain tests build theirs by editing a copy of the original bytes. The
 * program patches the executable in place, so the original image has to be kept from before the
 * run.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "model/entry_layout.h"
#include "tblpatch_fixture.h"

namespace patch_test {
namespace {

using support::ReadFileBytes;

// Both axes of the suite draw on this list. CaseName gives every name but the first two the same
// label, so a further version needs a label there too: gtest requires unique case names.
constexpr std::string_view kVersionNames[] = {model::kDoom1666Name, model::kDoom19Name,
                                              model::kUltimateDoomName};

// Table version, executable version, quiet.
class PatchVersionsTest
    : public ::testing::TestWithParam<std::tuple<std::string_view, std::string_view, bool>> {};

TEST_P(PatchVersionsTest, WritesWhatTheConversionRulesGive) {
  const auto [tableVersion, exeVersion, quiet] = GetParam();
  support::TempDir dir;
  const std::string exe = WriteExe(dir.File("doom.exe"), exeVersion);
  const std::vector<std::string> texts = WriteTable(dir.File("texts.etf"), tableVersion);
  // Read before the run, so that the last check can show the table file was only read.
  const std::string tableBytes = ReadFileBytes(dir.File("texts.etf"));

  std::vector<std::string> arguments = {dir.File("texts.etf"), dir.File("doom.exe")};
  if (quiet) arguments.push_back("/q");
  const support::ProgramResult run = RunTblpatch(arguments);

  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.out, "");
  // The program announces a conversion only when the versions differ. The busy lines go to
  // standard error, and standard output stays empty in either mode.
  const bool conversion = tableVersion != exeVersion;
  const std::string busyLines =
      std::string("LOADING FROM ETF...\n") +
      (conversion ? "CONVERTING AND SAVING TO EXE...\n" : "SAVING TO EXE...\n");
  EXPECT_EQ(run.err, quiet ? "" : busyLines);
  const std::string written = ReadFileBytes(dir.File("doom.exe"));
  // The first cheat entry is the table version's, because the texts are numbered by the table and
  // not by the executable.
  const std::string expected = ExpectedExe(exe, tableVersion, Version(tableVersion).firstCheatEntry,
                                           texts, Version(exeVersion));
  ASSERT_EQ(written.size(), exe.size());
  EXPECT_TRUE(written == expected) << "the executable differs from the expectation";
  // Guards against an empty case: if the expectation equalled the original, a program that wrote
  // nothing would pass the comparison above.
  EXPECT_NE(written, exe);
  EXPECT_EQ(ReadFileBytes(dir.File("texts.etf")), tableBytes);
}

std::string CaseName(
    const ::testing::TestParamInfo<std::tuple<std::string_view, std::string_view, bool>>& info) {
  // gtest allows only letters, digits and underscores in a case name, hence labels of our own, as
  // in Doom1666IntoDoom19Quiet.
  auto shortName = [](std::string_view name) -> std::string {
    if (name == model::kDoom1666Name) return "Doom1666";
    if (name == model::kDoom19Name) return "Doom19";
    return "Ultimate";
  };
  return shortName(std::get<0>(info.param)) + "Into" + shortName(std::get<1>(info.param)) +
         (std::get<2>(info.param) ? "Quiet" : "Shown");
}

// 3 table versions by 3 executable versions by 2 modes give 18 cases.
INSTANTIATE_TEST_SUITE_P(AllPairs, PatchVersionsTest,
                         ::testing::Combine(::testing::ValuesIn(kVersionNames),
                                            ::testing::ValuesIn(kVersionNames), ::testing::Bool()),
                         CaseName);

// The examples of the conversion rules, checked on the program directly, so that the
// expectation above cannot share a mistake with the writer: DOOM 1.666 entry 104 goes into
// DOOM 1.9 entry 105 (23 bytes, the last 3 keep theirs), entry 100 fills the 20 bytes of DOOM 1.9
// entry 100, entry 105 (19 bytes) is cut to the 16 of DOOM 1.9 entry 106, and DOOM 1.9 entry 103
// has no counterpart.
TEST(PatchConversionExamplesTest, Doom1666TableIntoDoom19) {
  support::TempDir dir;
  const std::string exe = WriteExe(dir.File("doom.exe"), model::kDoom19Name);
  const model::GameVersion source = Version(model::kDoom1666Name);
  // The texts start empty, and an empty text leaves its slot alone, so only the four entries set
  // below may change the executable.
  std::vector<std::string> texts(source.EntryCount());
  texts[100] = "ABCDEFGHIJKLMNOPQRST";
  texts[103] = "clipping off text..";
  texts[104] = "clipping on text 20b";
  texts[105] = "power-up toggled 19";
  support::WriteFileBytes(dir.File("t.etf"),
                          support::EtfImage(source.name, source.firstCheatEntry, texts));

  const support::ProgramResult run = RunTblpatch({dir.File("t.etf"), dir.File("doom.exe"), "/q"});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const std::string written = ReadFileBytes(dir.File("doom.exe"));
  auto slot = [](int n) {
    return *model::EntryRange(*model::FindGameVersion(model::kDoom19Name), n);
  };
  // Each replace removes as many bytes as it puts in, counted by the text and not by the slot. The
  // image keeps its size and later offsets stay valid; the 20 bytes at entry 105 leave the last 3
  // of its 23 untouched.
  std::string expected = exe;
  expected.replace(slot(100).first, 20, "ABCDEFGHIJKLMNOPQRST");
  expected.replace(slot(104).first, 19, "clipping off text..");
  expected.replace(slot(105).first, 20, "clipping on text 20b");
  expected.replace(slot(106).first, 16, "power-up toggled");
  EXPECT_EQ(slot(100).Length(), 20);
  EXPECT_EQ(slot(105).Length(), 23);
  EXPECT_TRUE(written == expected);
  EXPECT_EQ(written.substr(slot(103).first, 20), exe.substr(slot(103).first, 20));
}

// Tables written when DOOM 1.9 entry 100 was taken as 19 bytes long still hold a 19-byte text
// there: it is written as it is and the slot's last byte keeps what the executable had.
TEST(PatchConversionExamplesTest, ANineteenByteTextOfDoom19Entry100KeepsTheSlotsLastByte) {
  support::TempDir dir;
  const std::string exe = WriteExe(dir.File("doom.exe"), model::kDoom19Name);
  const model::GameVersion version = Version(model::kDoom19Name);
  std::vector<std::string> texts(version.EntryCount());
  texts[100] = "Ammo (no keys) Adde";
  support::WriteFileBytes(dir.File("t.etf"),
                          support::EtfImage(version.name, version.firstCheatEntry, texts));

  const support::ProgramResult run = RunTblpatch({dir.File("t.etf"), dir.File("doom.exe"), "/q"});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const std::string written = ReadFileBytes(dir.File("doom.exe"));
  std::string expected = exe;
  // The offset is written out rather than asked of the layout. The slot is bytes 704116 to 704135,
  // so 19 bytes end at 704134 and the last one stays.
  expected.replace(704116, 19, texts[100]);
  EXPECT_EQ(written.substr(704116, 20), expected.substr(704116, 20));
  EXPECT_EQ(written[704135], exe[704135]);
  EXPECT_TRUE(written == expected);
}

}  // namespace
}  // namespace patch_test
