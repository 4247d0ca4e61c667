// tbldeh export --wad: the texts the game would cut, or whose characters the font lacks, are
// warned of, and the patch or catalog is written all the same.
#include <gtest/gtest.h>

#include <sstream>

#include "support/file_bytes.h"
#include "tblview_fixture.h"
#include "tools/tbldeh/deh_run.h"

namespace tblview_test {
namespace {

RunResult RunTbldeh(const std::vector<std::string>& words) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = tools::tbldeh::RunTbldeh(words, "tbldeh (QUILLON) test", out, err);
  return {status, out.str(), err.str()};
}

// The base classes are constructed before these members, so the table is already loaded from the
// executable when the entry numbers are looked up in it.
struct ExportWad : TblviewFixture, testing::Test {
  const int cut = HudEntryWithRoom(21);
  const int missing = EntryNumber("DOOM 1.9", "game saved");
  const int finale = EntryNumber("DOOM 1.9", "DOOM episode 1 completion");
};

TEST_F(ExportWad, WarnsOfEachTextTheGameCutsAndWritesThePatch) {
  // 21 glyphs of 16 pixels make 336, one glyph more than the 320 pixels of the screen, hence "1 of
  // 21" below.
  SetText(cut, std::string(21, 'A'));
  // The synthetic font ends at '_' (95), so it has 'A' but not '{', which is character 123.
  SetText(missing, "A{");
  // Two short lines of characters the font has: this entry must bring no warning.
  SetText(finale, "AB\nCD");
  const std::string source = WriteTable();
  const std::string patch = dir.File("out.deh");
  const RunResult run = RunTbldeh({"export", source, exe, "-o", patch, "--wad", wad});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("tbldeh: entry " + std::to_string(cut) + " ("), std::string::npos);
  EXPECT_NE(run.err.find(") written, but on the game's screen line 1: cut: 336 px, 1 of 21 "
                         "characters left out"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("tbldeh: entry " + std::to_string(missing) +
                         " (game saved) written, but on the game's screen line 1: the font "
                         "lacks the characters 123\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("entry " + std::to_string(finale) + " ("), std::string::npos) << run.err;
  // The warning does not shorten anything: the patch holds all 21 characters.
  EXPECT_NE(support::ReadFileBytes(patch).find(std::string(21, 'A')), std::string::npos);

  // The same table without --wad: there is no font to measure with, so the screen warnings must be
  // gone.
  const RunResult without = RunTbldeh({"export", source, exe, "-o", dir.File("plain.deh")});
  EXPECT_EQ(without.status, 0);
  EXPECT_EQ(without.err.find("on the game's screen"), std::string::npos) << without.err;
}

// A catalog export warns as a patch export does: each translation the game would cut or whose
// characters the font lacks, the catalog written and the status 0.
TEST_F(ExportWad, ACatalogExportWarnsOfEachTranslationTheGameCuts) {
  SetText(cut, std::string(21, 'A'));
  SetText(missing, "A{");
  SetText(finale, "AB\nCD");
  const std::string source = WriteTable();
  const std::string po = dir.File("out.po");
  const RunResult run = RunTbldeh({"export", source, exe, "--po", "-o", po, "--wad", wad});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("tbldeh: entry " + std::to_string(cut) + " ("), std::string::npos);
  EXPECT_NE(run.err.find(") written, but on the game's screen line 1: cut: 336 px, 1 of 21 "
                         "characters left out"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("tbldeh: entry " + std::to_string(missing) +
                         " (game saved) written, but on the game's screen line 1: the font "
                         "lacks the characters 123\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("entry " + std::to_string(finale) + " ("), std::string::npos) << run.err;
  EXPECT_NE(support::ReadFileBytes(po).find("msgstr \"" + std::string(21, 'A') + "\""),
            std::string::npos);
}

// A template's texts are the base's own: each is laid out, changed or not (the synthetic
// executable's original of the entry is itself too wide).
TEST_F(ExportWad, ATemplateExportWarnsOfTheBasesOwnTexts) {
  SetText(cut, std::string(21, 'A'));
  const std::string wide = WriteTable();
  // The table as base is not an executable: a template of an executable whose text is too
  // wide comes from importing the table into a copy of it.
  const std::string wideExe = dir.File("WIDE.EXE");
  ASSERT_EQ(RunTbldeh({"export", wide, exe, "-o", dir.File("wide.deh")}).status, 0);
  support::WriteFileBytes(wideExe, support::ReadFileBytes(exe));
  ASSERT_EQ(RunTbldeh({"apply", dir.File("wide.deh"), wideExe}).status, 0);
  const std::string pot = dir.File("out.pot");
  const RunResult run = RunTbldeh({"export", wideExe, wideExe, "--pot", "-o", pot, "--wad", wad});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("tbldeh: entry " + std::to_string(cut) + " ("), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find(") written, but on the game's screen line 1: cut: 336 px, 1 of 21 "
                         "characters left out"),
            std::string::npos)
      << run.err;
  const RunResult plain = RunTbldeh({"export", exe, exe, "--pot", "-o", pot, "--wad", wad});
  EXPECT_EQ(plain.status, 0) << plain.err;
  const std::size_t original = plain.err.find("tbldeh: entry " + std::to_string(cut) + " (");
  ASSERT_NE(original, std::string::npos) << plain.err;
  EXPECT_EQ(plain.err.find("1 of 21 characters left out"), std::string::npos) << plain.err;
  const RunResult without = RunTbldeh({"export", exe, exe, "--pot", "-o", pot});
  EXPECT_EQ(without.err.find("on the game's screen"), std::string::npos) << without.err;
}

TEST_F(ExportWad, AWadThatCannotBeReadWritesNothing) {
  SetText(missing, "AB");
  const std::string patch = dir.File("out.deh");
  const std::string none = dir.File("none.wad");
  const RunResult run = RunTbldeh({"export", WriteTable(), exe, "-o", patch, "--wad", none});
  EXPECT_EQ(run.status, 1);
  // Compared whole, so no warning about a text may come along with the error.
  EXPECT_EQ(run.err, "tbldeh: " + none + ": unable to open file\n");
  EXPECT_FALSE(support::PathExists(patch));
  // import does not take --wad and ends with 2, unlike the 1 for a WAD that cannot be opened.
  EXPECT_EQ(RunTbldeh({"import", patch, exe, "--wad", wad}).status, 2);
}

}  // namespace
}  // namespace tblview_test
