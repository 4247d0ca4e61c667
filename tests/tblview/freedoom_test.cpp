// Freedoom's own patch in Freedoom's own font, where Debian's package is installed: the
// texts the game cuts are named.
#include "support/freedoom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "gameview/text_layout.h"
#include "gameview/wad.h"
#include "gameview_files/wad_files.h"
#include "model/entry_description.h"
#include "model/game_version.h"
#include "patch/bex_mnemonics.h"
#include "patch/patch_reader.h"
#include "support/file_bytes.h"
#include "tblview_fixture.h"
#include "tools/tbldeh/deh_run.h"

namespace tblview_test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Freedoom's text for the power-up list of the IDBEHOLD cheat.
constexpr const char* kBehold = "v=invuln, s=steroids, i=invis, r=hazard, a=map, l=night vision";

struct Freedoom : TblviewFixture, testing::Test {
  void SetUp() override { SKIP_WITHOUT_FREEDOOM2(); }
};

TEST_F(Freedoom, TheBeholdListIs431PixelsWideAndCut) {
  std::string error;
  const std::optional<gameview_files::GameData> data =
      gameview_files::LoadGameData({support::kFreedoom2Wad}, error);
  ASSERT_TRUE(data) << error;
  const gameview::LaidOutText text =
      gameview::LayOutText(model::TextKind::kHudMessage, kBehold, data->Font());
  ASSERT_EQ(text.lines.size(), 1u);
  EXPECT_EQ(text.lines[0].widthPx, 431);
  EXPECT_TRUE(text.lines[0].cut);
  EXPECT_TRUE(text.lines[0].missing.empty());
}

// The patch's texts as Freedoom's game has them: tbldeh imports those that fit the
// executable's slots, and a table of every [STRINGS] text whole (a table file holds texts of
// any length) stands for the DOOM II that Freedoom replaces, whose slots our versions lack.
TEST_F(Freedoom, ItsOwnPatchNamesTheTextsTheGameCuts) {
  gameview::WadError wadError;
  const std::optional<gameview::Wad> wad =
      gameview::ReadWad(support::ReadFileBytes(support::kFreedoom2Wad), wadError);
  ASSERT_TRUE(wad) << wadError.text;
  gameview::WadStack stack;
  stack.Add(*wad);
  const std::optional<std::string_view> dehacked = stack.Find("DEHACKED");
  ASSERT_TRUE(dehacked);
  const std::string patch = dir.File("freedoom.deh");
  support::WriteFileBytes(patch, std::string(*dehacked));
  const std::string imported = dir.File("freedoom.etf");
  std::ostringstream out;
  std::ostringstream err;
  const int status = tools::tbldeh::RunTbldeh({"import", patch, exe, "-o", imported}, "", out, err);
  ASSERT_TRUE(status == 0 || status == 3) << err.str();
  const RunResult fitted =
      RunTblview({imported, "--wad", support::kFreedoom2Wad, "--base", exe, "--list"});
  EXPECT_TRUE(fitted.status == 0 || fitted.status == 3) << fitted.err;
  EXPECT_GT(Lines(fitted.out).size(), 50u);

  const std::optional<patch::PatchContents> contents = patch::ReadPatch(*dehacked);
  ASSERT_TRUE(contents);
  const model::GameVersion& version = table.version.KnownRow();
  int replaced = 0;
  for (int n = 0; n < table.firstCheatEntry; ++n) {
    const std::string mnemonic = patch::MnemonicForDescription(model::EntryDescription(version, n));
    for (const patch::Assignment& line : contents->strings) {
      if (mnemonic.empty() || line.name != mnemonic) continue;
      table.texts[static_cast<std::size_t>(n)] = line.value;
      ++replaced;
    }
  }
  EXPECT_GT(replaced, 100);
  const RunResult run = RunTblview({WriteTable(), "--wad", support::kFreedoom2Wad, "--list"});
  EXPECT_EQ(run.status, 3) << run.err;
  const int behold =
      EntryNumber("DOOM 1.9", "power-up list (invuln, str, inviso, rad, allmap, light-amp)");
  EXPECT_NE(run.out.find("\nvanilla\t" + std::to_string(behold) + "\thud\t1\t431\t320\t-\tcut\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.err.find("tblview: entry " + std::to_string(behold) +
                         " (power-up list (invuln, str, inviso, rad, allmap, light-amp)), line 1: "
                         "cut: 431 px"),
            std::string::npos)
      << run.err;
  // Every line listed as cut is named on standard error.
  for (const std::string& line : Lines(run.out)) {
    if (!line.ends_with("\tcut")) continue;
    const std::size_t after = line.find('\t') + 1;
    const std::string number = line.substr(after, line.find('\t', after) - after);
    EXPECT_NE(run.err.find("tblview: entry " + number + " ("), std::string::npos) << line;
  }
}

// The ports load Freedoom's DEHACKED lump by themselves, the DOS game does not: each port's
// list has Freedoom's own power-up list, cut, and its finales stand on Freedoom's flats.
TEST_F(Freedoom, EveryPortButTheDosGameTakesTheIwadsOwnLump) {
  const std::string source = WriteTable();
  const int behold =
      EntryNumber("DOOM 1.9", "power-up list (invuln, str, inviso, rad, allmap, light-amp)");
  const RunResult run = RunTblview({source, "--wad", support::kFreedoom2Wad, "--port", "all",
                                    "--list", "--entry", std::to_string(behold)});
  EXPECT_EQ(run.status, 3) << run.err;
  std::vector<std::string> expected = {"vanilla\t" + std::to_string(behold)};
  for (const char* port : {"chocolate", "crispy", "woof", "dsda"}) {
    EXPECT_NE(run.err.find(std::string("tblview: ") + port + ": applied " + support::kFreedoom2Wad +
                           "'s DEHACKED lump: "),
              std::string::npos)
        << run.err;
    expected.push_back(std::string(port) + "\t" + std::to_string(behold) +
                       "\thud\t1\t431\t320\t-\tcut");
  }
  EXPECT_EQ(run.err.find("tblview: vanilla: applied"), std::string::npos) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), expected.size()) << run.out;
  EXPECT_TRUE(lines[0].starts_with(expected[0] + "\thud\t1\t")) << lines[0];
  EXPECT_FALSE(lines[0].ends_with("\tcut")) << lines[0];  // the executable's own text fits
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
}

}  // namespace
}  // namespace tblview_test
