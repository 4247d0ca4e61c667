// tblview on a synthetic executable and a synthetic WAD whose glyphs are all 16 px wide, so
// that every width is known exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <tuple>

#include "model/entry_description.h"
#include "patch/bex_mnemonics.h"
#include "png/png_image.h"
#include "support/file_bytes.h"
#include "support/run_program.h"
#include "support/wad_builder.h"
#include "tblview_fixture.h"
#include "tools/tblview/entry_picture.h"
#include "tools/tblview/entry_sheet.h"

namespace tblview_test {
namespace {

using std::to_string;

// The colour of a sheet's pixel, as read from its PNG.
std::vector<int> RgbAt(const png::PngImage& sheet, int x, int y) {
  // The image is stored row by row with four bytes a pixel, the fourth left unread here. In a
  // sheet 100 pixels wide, pixel (2, 3) starts at byte 4 * (3 * 100 + 2) = 1208.
  const std::size_t at = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(sheet.width) +
                              static_cast<std::size_t>(x));
  return {sheet.rgba[at], sheet.rgba[at + 1], sheet.rgba[at + 2]};
}

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text) {
  // A line end at the very end of the text adds no empty line, and an empty text gives no lines at
  // all, so the number of elements is the number of lines printed.
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The base class is constructed before these members, so the table is already loaded when their
// initializers search it. googletest makes a new object for each test, so no test sees the texts
// another one set.
struct Program : TblviewFixture, testing::Test {
  // 20 glyphs fill the screen to x 320 exactly; the 21st would pass it.
  const int fits = HudEntryWithRoom(21);
  const int cut = fits;  // the same slot, given 21 glyphs in the cut case
  const int finale = EntryNumber("DOOM 1.9", "DOOM episode 1 completion");
  const int missing = EntryNumber("DOOM 1.9", "game saved");
  const int cheat = table.firstCheatEntry;
};

// Each case puts one text into the table, lists that entry alone and compares the whole output.
// The cases share the fixture's table, so edits of earlier cases stay in it, but --entry keeps
// them out of the output.
TEST_F(Program, ListGivesEachDrawnLineWithItsWidthLimitMissingCodesAndCut) {
  struct Case {
    std::string visible;
    int entry;
    std::vector<std::string> lines;
  };
  const std::string twenty(20, 'a');  // upper-cased by the game: the font has 'A'
  // The columns are port, entry, kind, line, width, limit, codes the font lacks, and verdict. "A{
  // \xe9" measures 16 + 4 + 4 + 4 = 28 px. A finale line starts at x 10, which leaves 310 of the
  // 320 px. The finale's typing time is in seconds at 35 tics each: 10 + 3 * 45 = 145 tics, or
  // 4.1.
  const Case cases[] = {
      {twenty, fits, {"vanilla\t" + to_string(fits) + "\thud\t1\t320\t320\t-\tok"}},
      {twenty + "A", cut, {"vanilla\t" + to_string(cut) + "\thud\t1\t336\t320\t-\tcut"}},
      // '{' is past '_' and 233 is no ASCII: both 4 px gaps; the space is one and lacks nothing.
      {"A{ \xe9", missing, {"vanilla\t" + to_string(missing) + "\thud\t1\t28\t320\t123,233\tok"}},
      // From x 10, 19 glyphs reach x 314; a 20th would pass 320 and ends the whole text,
      // so the line after it is cut too. Its 45 characters are typed by tic 10 + 3 * 45.
      {"AB\n" + std::string(19, 'C') + "\n" + std::string(20, 'D') + "\nE",
       finale,
       {"vanilla\t" + to_string(finale) + "\tfinale\t1\t32\t310\t-\tok",
        "vanilla\t" + to_string(finale) + "\tfinale\t2\t304\t310\t-\tok",
        "vanilla\t" + to_string(finale) + "\tfinale\t3\t320\t310\t-\tcut",
        "vanilla\t" + to_string(finale) + "\tfinale\t4\t16\t310\t-\tcut",
        "vanilla\t" + to_string(finale) + "\tfinale-time\t-\t4.1\t-\t-\tok"}},
  };
  for (const Case& c : cases) {
    SetText(c.entry, c.visible);
    const RunResult run =
        RunTblview({WriteTable(), "--wad", wad, "--list", "--entry", to_string(c.entry)});
    EXPECT_EQ(Lines(run.out), c.lines) << c.visible;
    // A line counts as whole only with both "-" for the missing codes and "ok" as the verdict. The
    // 28 px line ends in "123,233\tok", so it still makes the status 3 and puts a message on
    // standard error.
    const bool whole = std::ranges::all_of(
        c.lines, [](const std::string& line) { return line.ends_with("\t-\tok"); });
    EXPECT_EQ(run.status, whole ? 0 : 3) << c.visible << run.err;
    EXPECT_EQ(run.err.empty(), whole) << run.err;
  }
}

TEST_F(Program, EveryProblemIsNamedOnStandardErrorWithEntryDescriptionAndLine) {
  SetText(cut, std::string(21, 'A'));
  SetText(missing, "A{");
  const RunResult run = RunTblview({WriteTable(), "--wad", wad, "--list", "--entry", to_string(cut),
                                    "--entry", to_string(missing)});
  EXPECT_EQ(run.status, 3);
  const std::vector<std::string> lines = Lines(run.err);
  ASSERT_EQ(lines.size(), 2u) << run.err;
  // The messages come in the order of the entry numbers, not of the --entry options. Which of the
  // two entries has the lower number depends on the table, so the lines are assigned by comparing
  // them.
  const std::string first = std::min(cut, missing) == cut ? lines[0] : lines[1];
  const std::string second = std::min(cut, missing) == cut ? lines[1] : lines[0];
  EXPECT_EQ(first.rfind("tblview: entry " + to_string(cut) + " (", 0), 0u) << first;
  // 20 glyphs end at x 320 exactly; the 21st would end at 21 * 16 = 336, so one character is left
  // out while the width reported is that of the full line.
  EXPECT_NE(first.find("), line 1: cut: 336 px, 1 of 21 characters left out"), std::string::npos)
      << first;
  EXPECT_EQ(second, "tblview: entry " + to_string(missing) +
                        " (game saved), line 1: the font lacks the characters 123");
}

// Runs the same two faulty entries without a map, with a named map and with a map file. Only the
// characters quoted on standard error may change; widths, counts, status and the list stay the
// same.
TEST_F(Program, UnderACharacterMapStandardErrorSpeaksTheTranslatorsAlphabet) {
  // "приветприветприветпр" and one letter more, as ru-keyboard's bytes; the font draws 20, as
  // capitals, the game's upper-casing of the bytes.
  SetText(cut, "ghbdtnghbdtnghbdtnghb");
  SetText(missing, "A{\xe9");
  const std::string germanMap = dir.File("de.map");
  // The file overrides a single byte of code page 437: 0x7B, the '{', becomes U+00FC, "ü". Byte
  // 233 is not overridden and keeps that page's "Θ", which is why the third case expects "ü,Θ".
  support::WriteFileBytes(germanMap, "# extends cp437\n0x7B\t0x00FC\n");
  const std::vector<std::string> picks = {"--entry", to_string(cut), "--entry", to_string(missing)};
  struct Case {
    std::vector<std::string> charmap;
    std::string quoted;
    std::string lacking;
  };
  const Case cases[] = {
      {{}, "GHBDTNGHBDTNGHBDTNGH", "123,233"},
      // ru-keyboard keeps { and has nothing for 233.
      {{"--charmap", "ru-keyboard"}, "ПРИВЕТПРИВЕТПРИВЕТПР", "{,233"},
      {{"--charmap", germanMap}, "GHBDTNGHBDTNGHBDTNGH", "ü,Θ"},
  };
  // Holds the list of the first run, the one without a map, and every later run must print exactly
  // the same.
  std::string plainList;
  for (const Case& c : cases) {
    std::vector<std::string> words = {WriteTable(), "--wad", wad, "--list"};
    words.insert(words.end(), picks.begin(), picks.end());
    words.insert(words.end(), c.charmap.begin(), c.charmap.end());
    const RunResult run = RunTblview(words);
    EXPECT_EQ(run.status, 3) << run.err;
    const std::string prefix = "tblview: entry ";
    const std::string cutLine =
        prefix + to_string(cut) + " (" + model::EntryDescription(table.version.KnownRow(), cut) +
        "), line 1: cut: 336 px, 1 of 21 characters left out after \"" + c.quoted + "\"";
    const std::string missingLine = prefix + to_string(missing) +
                                    " (game saved), line 1: the font lacks the characters " +
                                    c.lacking;
    const std::vector<std::string> lines = Lines(run.err);
    // The search compares whole lines, so text added before or after a message fails it, while the
    // order of the two messages does not matter.
    EXPECT_NE(std::ranges::find(lines, cutLine), lines.end()) << run.err;
    EXPECT_NE(std::ranges::find(lines, missingLine), lines.end()) << run.err;
    // --list's codes stay numbers under any map.
    if (plainList.empty()) plainList = run.out;
    EXPECT_EQ(run.out, plainList);
  }
  // A byte the map lacks is quoted by its number.
  SetText(cut, std::string(19, 'A') + "\xe9" + "A");
  // The 19 letters take 304 px and the gap for byte 233 takes 4, so the line stands at 308 and the
  // last 'A' would end at 324, past 320. The byte the font lacks is thus still part of the text
  // before the cut and has to be quoted.
  const RunResult lacking = RunTblview({WriteTable(), "--wad", wad, "--list", "--entry",
                                        to_string(cut), "--charmap", "ru-keyboard"});
  std::string nineteen;
  // Under ru-keyboard the byte 'A' reads "Ф", which is more than one byte in UTF-8, so the string
  // is built by appending rather than by a count and a char.
  for (int i = 0; i < 19; ++i) nineteen += "Ф";
  EXPECT_NE(lacking.err.find("1 of 21 characters left out after \"" + nineteen + "<233>\""),
            std::string::npos)
      << lacking.err;

  // A map that cannot be found ends with status 1, like an unreadable file, and not with the 2 of
  // a wrong command line. The message must be the first line on standard error.
  const RunResult noMap =
      RunTblview({WriteTable(), "--wad", wad, "--list", "--charmap", dir.File("none.map")});
  EXPECT_EQ(noMap.status, 1);
  EXPECT_EQ(Lines(noMap.err).front().rfind("tblview: no character map ", 0), 0u) << noMap.err;
}

// Status 0 means nothing to report, 1 a file that cannot be read, written or used, 2 a command
// line that is refused, and 3 a view that was made but has problems in its texts.
TEST_F(Program, ExitStatuses) {
  SetText(fits, "AB");
  const std::string source = WriteTable();
  const std::string damaged = dir.File("damaged.wad");
  // Four bytes hold a WAD's signature and nothing of the rest of its header, so the file opens but
  // cannot be read as a WAD. That is a different message from the one for a file that does not
  // exist.
  support::WriteFileBytes(damaged, "PWAD");
  const std::string missingFile = dir.File("missing.etf");
  const std::string noFlats = dir.File("noflats.wad");
  // Just enough for a layout: a palette of 256 * 3 = 768 bytes and the glyph for '!', code 33.
  // With no flat in it, drawing a finale fails with status 1, while listing the same entry works
  // and gives 3 for the missing glyphs.
  support::WriteFileBytes(noFlats, support::WadBuilder(true)
                                       .Lump("PLAYPAL", std::string(768, '\0'))
                                       .Lump("STCFN033", support::SolidPictureBytes(4, 7, 1))
                                       .Bytes());
  const std::string png = dir.File("out.png");
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string message;  // a part of standard error
  };
  // Status 2 also covers entry numbers that are well formed but wrong for this table: 9999 is out
  // of range and the first cheat entry is never drawn. Both can be refused only once SOURCE has
  // been loaded.
  const Case cases[] = {
      {{source, "--wad", wad, "--list", "--entry", to_string(fits)}, 0, ""},
      {{source, "--wad", wad}, 2, "neither --list nor -o given"},
      {{source, "--list"}, 2, "no --wad given"},
      {{"--wad", wad, "--list"}, 2, "one SOURCE"},
      {{source, source, "--wad", wad, "--list"}, 2, "one SOURCE"},
      {{source, "--wad", wad, "--list", "--entry", "x1"}, 2, "--entry x1: no entry number"},
      {{source, "--wad", wad, "--list", "--entry"}, 2, "--entry needs an entry number"},
      {{source, "--wad", wad, "--list", "--frame"}, 2, "unknown option --frame"},
      {{source, "--wad", wad, "--list", "--port", "boom"},
       2,
       "--port boom: no such target; the targets are vanilla, chocolate, crispy, woof, dsda, and "
       "all"},
      {{source, "--wad", wad, "--list", "--port"}, 2, "--port needs a target's name"},
      {{source, "--wad", wad, "--list", "--entry", "9999"}, 2, "DOOM 1.9 has entries 0 to"},
      {{source, "--wad", wad, "--list", "--entry", to_string(cheat)}, 2, "never drawn"},
      {{missingFile, "--wad", wad, "--list"}, 1, missingFile + ": LOAD ERROR"},
      {{source, "--wad", dir.File("none.wad"), "--list"}, 1, "none.wad: unable to open file"},
      {{source, "--wad", damaged, "--list"}, 1, damaged + ": the file is 4 bytes long"},
      {{source, "--wad", wad, "--base", missingFile, "--list"}, 1, missingFile},
      {{source, "--wad", wad, "-o", dir.File("no/such/folder.png"), "--entry", to_string(fits)},
       1,
       "SAVE ERROR"},
      {{source, "--wad", noFlats, "-o", png, "--entry", to_string(finale)},
       1,
       noFlats + ": the WADs have no flat FLOOR4_8"},
      // The list needs no flat; the one glyph '!' leaves the rest of the font missing.
      {{source, "--wad", noFlats, "--list", "--entry", to_string(finale)}, 3, "the font lacks"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunTblview(c.words);
    EXPECT_EQ(run.status, c.status) << c.words[0] << " " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Every refusal of the command line also prints the usage, whatever its own message says.
    if (c.status == 2) {
      EXPECT_NE(run.err.find("tblview: usage: tblview SOURCE"), std::string::npos);
    }
  }
}

// One text with a line break tells the layouts apart: vanilla and chocolate keep it on a single
// HUD line, the other three break it in two. The output is grouped by port, and within a port it
// is sorted by entry number.
TEST_F(Program, EachPortListsItsOwnLayoutInTheOrderNamed) {
  SetText(fits, "AB\nCD");
  SetText(finale, "AB");
  const std::string source = WriteTable();
  const std::string hud = to_string(fits);
  const std::string end = to_string(finale);
  const RunResult all =
      RunTblview({source, "--wad", wad, "--list", "--entry", hud, "--entry", end, "--port", "all"});
  EXPECT_EQ(all.status, 3) << all.err;  // the gap for the line break is a character it lacks
  std::vector<std::string> expected;
  for (const std::string port : {"vanilla", "chocolate", "crispy", "woof", "dsda"}) {
    // In the entries' order: the finale's number is the lower.
    expected.push_back(port + "\t" + end + "\tfinale\t1\t32\t310\t-\tok");
    // Two characters typed by tic 10 + 3 * 2.
    expected.push_back(port + "\t" + end + "\tfinale-time\t-\t0.5\t-\t-\tok");
    // The line break is drawn as a 4 px gap for the missing code 10, so the line measures 4 * 16 +
    // 4 = 68 px. The other ports give two lines of 2 * 16 = 32 px with nothing missing.
    if (port == "vanilla" || port == "chocolate") {
      expected.push_back(port + "\t" + hud + "\thud\t1\t68\t320\t10\tok");
    } else {
      expected.push_back(port + "\t" + hud + "\thud\t1\t32\t320\t-\tok");
      expected.push_back(port + "\t" + hud + "\thud\t2\t32\t320\t-\tok");
    }
  }
  EXPECT_EQ(Lines(all.out), expected);
  // A port named again, or within all, is listed once; the problems name their port.
  const RunResult twice = RunTblview(
      {source, "--wad", wad, "--list", "--entry", hud, "--port", "crispy", "--port", "crispy"});
  // Crispy splits "AB\nCD" into two lines, so naming it twice must still give two lines and not
  // four. With nothing missing there, the status is 0.
  EXPECT_EQ(Lines(twice.out).size(), 2u) << twice.out;
  EXPECT_EQ(twice.status, 0) << twice.err;
  const RunResult chocolate =
      RunTblview({source, "--wad", wad, "--list", "--entry", hud, "--port", "chocolate"});
  EXPECT_NE(chocolate.err.find("tblview: chocolate: entry " + hud + " ("), std::string::npos)
      << chocolate.err;
}

// '`' is code 96, one past '_'. Counted from '!' it is number 63, the first beyond a font of 63
// glyphs. In a finale this character gives the verdict "stops" for vanilla and crispy, while woof
// draws the text and ends with status 0.
TEST_F(Program, AFinaleOnlyThePortsDrawCrashesTheOthers) {
  SetText(finale, "A`B");
  const std::string source = WriteTable();
  for (const auto& [port, verdict, status] :
       {std::tuple{"vanilla", "stops", 3}, {"crispy", "stops", 3}, {"woof", "ok", 0}}) {
    const RunResult run =
        RunTblview({source, "--wad", wad, "--list", "--entry", to_string(finale), "--port", port});
    // This must stop the test when there is no output, since the checks below take the first and
    // the last line without looking.
    ASSERT_FALSE(Lines(run.out).empty()) << run.err;
    EXPECT_TRUE(Lines(run.out)[0].ends_with(std::string("\t") + verdict)) << run.out;
    // The finale-time line is ok either way, and never the reason for status 3.
    EXPECT_TRUE(Lines(run.out).back().ends_with("\t-\t-\tok")) << run.out;
    EXPECT_EQ(run.status, status) << port << run.err;
  }
}

TEST_F(Program, APortAppliesTheDehackedLumpsItLoads) {
  SetText(fits, "AB");
  const std::string source = WriteTable();
  // A BEX patch names a text by its mnemonic, not by its entry number, so the lump below has to
  // use the one that belongs to the chosen HUD entry. Without one the lump would set no text and
  // the widths would prove nothing.
  const std::string mnemonic =
      patch::MnemonicForDescription(model::EntryDescription(table.version.KnownRow(), fits));
  ASSERT_FALSE(mnemonic.empty());
  const std::string pwad = dir.File("mod.wad");
  // ZZZZ is 4 * 16 = 64 px wide and the table's "AB" is 32, so the width alone shows which text
  // was drawn. NOSUCH is in neither WAD, so a run that uses the lump's flat for the finale must
  // fail.
  support::WriteFileBytes(
      pwad, support::WadBuilder(false)
                .Lump("DEHACKED", "Patch File for DeHackEd v3.0\n\n[STRINGS]\n" + mnemonic +
                                      " = ZZZZ\nBGFLATE1 = NOSUCH\n")
                .Bytes());
  const std::string hud = to_string(fits);
  // Gives the single line up to and including its width, by cutting it at the limit:
  // "woof\t5\thud\t1\t64\t320\t-\tok" becomes "woof\t5\thud\t1\t64". A wrong number of lines is
  // recorded as a failure, and the empty result keeps the test from reading a line that is not
  // there.
  const auto width = [&](const std::vector<std::string>& words) {
    const RunResult run = RunTblview(words);
    const std::vector<std::string> lines = Lines(run.out);
    EXPECT_EQ(lines.size(), 1u) << run.out << run.err;
    return lines.empty() ? std::string() : lines[0].substr(0, lines[0].rfind("\t320\t"));
  };
  const std::vector<std::string> list = {source, "--wad",  wad,       "--wad",
                                         pwad,   "--list", "--entry", hud};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> words = list;
    words.insert(words.end(), more.begin(), more.end());
    return words;
  };
  // Without --base the lump's text replaces the table's; with it, the translated text stays.
  EXPECT_EQ(width(with({"--port", "woof"})), "woof\t" + hud + "\thud\t1\t64");
  // The base is what shows that "AB" differs from the executable's own text. That makes it a
  // translation, which the lump's text must not replace.
  EXPECT_EQ(width(with({"--port", "woof", "--base", exe})), "woof\t" + hud + "\thud\t1\t32");
  // The DOS game and Chocolate Doom load no PWAD's lump; Crispy Doom and dsda-doom do.
  EXPECT_EQ(width(with({"--port", "vanilla"})), "vanilla\t" + hud + "\thud\t1\t32");
  EXPECT_EQ(width(with({"--port", "chocolate"})), "chocolate\t" + hud + "\thud\t1\t32");
  EXPECT_EQ(width(with({"--port", "crispy"})), "crispy\t" + hud + "\thud\t1\t64");
  const RunResult named = RunTblview(with({"--port", "dsda"}));
  EXPECT_NE(named.err.find("tblview: dsda: applied " + pwad +
                           "'s DEHACKED lump: 1 texts, 1 finale flats"),
            std::string::npos)
      << named.err;
  // The finale is drawn on the flat the lump names, which this WAD lacks.
  const std::string png = dir.File("flat.png");
  // This run draws a picture because the list needs no flat. Standard error has to name NOSUCH,
  // which proves that the lump's flat took the place of the episode's own.
  const RunResult flat = RunTblview({source, "--wad", wad, "--wad", pwad, "--port", "woof", "-o",
                                     png, "--entry", to_string(finale)});
  EXPECT_EQ(flat.status, 1);
  EXPECT_NE(flat.err.find("no flat NOSUCH"), std::string::npos) << flat.err;
  // The same command for a port that does not load the PWAD's lump: it draws on the flat the
  // synthetic WAD does have, so the status must not be 1.
  const RunResult own = RunTblview({source, "--wad", wad, "--wad", pwad, "--port", "chocolate",
                                    "-o", png, "--entry", to_string(finale)});
  EXPECT_NE(own.status, 1) << own.err;  // 3: the original text is too wide for this font
  EXPECT_EQ(own.err.find("NOSUCH"), std::string::npos) << own.err;
}

TEST_F(Program, ADehackedLumpThatIsNoPatchIsNamedAndLeftOut) {
  SetText(fits, "AB");
  const std::string source = WriteTable();
  const std::string pwad = dir.File("bad.wad");
  support::WriteFileBytes(
      pwad, support::WadBuilder(false).Lump("DEHACKED", "# a comment\n\nno patch here\n").Bytes());
  const RunResult run = RunTblview({source, "--wad", wad, "--wad", pwad, "--list", "--entry",
                                    to_string(fits), "--port", "woof"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("tblview: woof: " + pwad +
                         ": lump DEHACKED, line 3: no DeHackEd or BEX "
                         "patch; the view goes on without it"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(Lines(run.out),
            std::vector<std::string>{"woof\t" + to_string(fits) + "\thud\t1\t32\t320\t-\tok"});
}

TEST_F(Program, BaseShowsOnlyTheChangedEntriesAndEntryPicksAmongThem) {
  SetText(fits, "AB");
  SetText(missing, "CD");
  SetText(finale, "EF");
  const std::string source = WriteTable();
  // Reads the entry number from the second column; std::stoi stops at the tab after it. The
  // finale-time line is skipped because it would count the finale twice. Each text set here is one
  // line long, so each entry shown gives exactly one number.
  const auto entries = [](const RunResult& run) {
    std::vector<int> numbers;
    for (const std::string& line : Lines(run.out)) {
      if (line.find("\tfinale-time\t") != std::string::npos) continue;
      EXPECT_TRUE(line.starts_with("vanilla\t")) << line;
      numbers.push_back(std::stoi(line.substr(line.find('\t') + 1)));
    }
    return numbers;
  };
  std::vector<int> changed = {fits, missing, finale};
  // The list runs in the order of the entry numbers, so the expected numbers are sorted to match
  // it.
  std::ranges::sort(changed);
  EXPECT_EQ(entries(RunTblview({source, "--wad", wad, "--list", "--base", exe})), changed);
  EXPECT_EQ(entries(RunTblview(
                {source, "--wad", wad, "--list", "--base", exe, "--entry", to_string(finale)})),
            std::vector<int>{finale});
  // An unchanged entry picked with --base is not shown: nothing differs there.
  EXPECT_EQ(entries(RunTblview(
                {source, "--wad", wad, "--list", "--base", exe, "--entry", to_string(finale + 1)})),
            std::vector<int>{});
  // The executable itself against itself shows nothing.
  EXPECT_EQ(RunTblview({exe, "--wad", wad, "--list", "--base", exe}).out, "");
}

TEST_F(Program, ThePictureHasTheSheetsSizeAndTheMarkedColourPastTheCut) {
  SetText(cut, std::string(21, 'A'));
  const std::string png = dir.File("out.png");
  // An existing file at the output path must be replaced: if "old" were left there, reading it as
  // a PNG below would fail.
  support::WriteFileBytes(png, "old");
  const RunResult run =
      RunTblview({WriteTable(), "--wad", wad, "-o", png, "--entry", to_string(cut)});
  EXPECT_EQ(run.status, 3) << run.err;
  std::string error;
  const std::optional<png::PngImage> sheet = png::ReadPng(support::ReadFileBytes(png), error);
  ASSERT_TRUE(sheet) << error;
  // One entry: the screen and the 16 px the line runs past it, a title line above, gaps.
  using tools::tblview::kSheetGap;
  using tools::tblview::kSheetScale;
  // The title line takes the height of a glyph and 4 px more, here 7 + 4 = 11.
  const int title = kGlyphHeight + 4;
  EXPECT_EQ(sheet->width, (kSheetGap + 336 + kSheetGap) * kSheetScale);
  EXPECT_EQ(sheet->height, (kSheetGap + title + 200 + kSheetGap) * kSheetScale);
  // Turns a position on the game's screen into one on the sheet: past the left gap, below the top
  // gap and the title, then multiplied by the sheet's scale.
  const auto at = [&](int x, int y) {
    return RgbAt(*sheet, (kSheetGap + x) * kSheetScale, (kSheetGap + title + y) * kSheetScale);
  };
  // The four points pair text with background and screen with overhang. The glyphs cover rows 0 to
  // 6, so y 3 hits them and y 100 lies below. x 5 is in the first glyph, x 325 in the 21st, which
  // spans 320 to 335 and so lies wholly past the screen's edge.
  EXPECT_EQ(at(5, 3), (std::vector<int>{200, 0, 0}));        // drawn, in the palette's colour
  EXPECT_EQ(at(325, 3), (std::vector<int>{255, 0, 255}));    // past the cut
  EXPECT_EQ(at(5, 100), (std::vector<int>{104, 104, 104}));  // the neutral grey
  EXPECT_EQ(at(325, 100), (std::vector<int>{48, 48, 48}));   // off the screen
}

TEST_F(Program, AMissingGlyphIsACyanBoxInThePicture) {
  SetText(missing, "A\xe9");
  const std::string png = dir.File("missing.png");
  EXPECT_EQ(
      RunTblview({WriteTable(), "--wad", wad, "-o", png, "--entry", to_string(missing)}).status, 3);
  std::string error;
  const std::optional<png::PngImage> sheet = png::ReadPng(support::ReadFileBytes(png), error);
  ASSERT_TRUE(sheet) << error;
  using tools::tblview::kSheetGap;
  using tools::tblview::kSheetScale;
  // The 16 px glyph and the 4 px gap end at x 20, so nothing runs past the screen and the sheet is
  // only as wide as its 320 px and the gaps.
  EXPECT_EQ(sheet->width, (kSheetGap + 320 + kSheetGap) * kSheetScale);
  const int y = (kSheetGap + kGlyphHeight + 4 + 3) * kSheetScale;
  // The 'A' covers x 0 to 15 and the missing character's box the 4 px from 16 to 19, so x 17 lies
  // inside the box.
  EXPECT_EQ(RgbAt(*sheet, (kSheetGap + 17) * kSheetScale, y), (std::vector<int>{0, 255, 255}));
}

// Starts the built program as a process of its own, where the other tests call RunTblview inside
// theirs. This is what checks the real version text, since those calls pass in a made-up one.
TEST(TblviewProcess, HelpAndVersionAsTheOtherPrograms) {
  support::ProgramRun run;
  run.program = support::ProjectProgram("tblview");
  run.arguments = {"--version"};
  const support::ProgramResult version = support::RunProgram(run);
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.out, std::string("tblview (QUILLON) ") + QUILL_VERSION + "\n");
  // --help is answered even after a SOURCE that this test never creates and without the --wad that
  // a normal run needs. It prints to standard output with status 0, whereas no arguments at all
  // give status 2 and the usage on standard error.
  run.arguments = {"x.etf", "--help"};
  const support::ProgramResult help = support::RunProgram(run);
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_EQ(help.out.rfind("tblview - ", 0), 0u);
  run.arguments = {};
  const support::ProgramResult none = support::RunProgram(run);
  EXPECT_EQ(none.exitStatus, 2);
  EXPECT_NE(none.err.find("tblview: usage: "), std::string::npos);
}

}  // namespace
}  // namespace tblview_test
