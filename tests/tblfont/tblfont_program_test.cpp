// tblfont's verbs run in this process on files: export then import, the RGB path, the sheets
// refused, and needs.
#include <gtest/gtest.h>

#include <sstream>

#include "gameview/picture.h"
#include "gameview/picture_writer.h"
#include "gameview/wad.h"
#include "gameview/wad_writer.h"
#include "model/game_version.h"
#include "png/png_image.h"
#include "support/file_bytes.h"
#include "support/freedoom.h"
#include "support/temp_dir.h"
#include "tools/mkdoomexe/synthetic_exe.h"
#include "tools/tblfont/font_run.h"

namespace {

// What a run leaves behind. The tests meet four statuses: 0 for done, 1 for refused input, 2 for
// wrong usage and 3 for glyphs the WADs lack.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Both streams are caught in strings, so a test can compare the listing and the messages
// separately.
RunResult RunTblfont(const std::vector<std::string>& words) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = tools::tblfont::RunTblfont(words, "tblfont (QUILLON) test", out, err);
  return {status, out.str(), err.str()};
}

constexpr int _ = gameview::Picture::kTransparent;
// In the synthetic palette index 200 has index 30's colour, and the glyphs use 200.
constexpr int kRepeatedIndex = 200;
constexpr int kFirstOfColour = 30;

std::string SyntheticPalette() {
  std::string palette;
  for (int i = 0; i < 256; ++i) {
    // Index 200 gets the bytes 30, 225, 15, the same as index 30. Red equals the index everywhere
    // else, so this is the palette's only tie.
    const int colour = i == kRepeatedIndex ? kFirstOfColour : i;
    palette += static_cast<char>(colour);
    palette += static_cast<char>(255 - colour);
    palette += static_cast<char>(colour / 2);
  }
  return palette;
}

// A glyph of its own shape, offsets and colours for each byte, transparent pixels among them.
gameview::Picture SyntheticGlyph(int c) {
  gameview::Picture picture;
  // For 'A', 65, this gives a width of 1, a height of 4 and offsets 1 and -1. Over all bytes the
  // sizes stay within 5 by 8 and the offsets within -2 and 1, which keeps the cells small.
  picture.width = c % 5 + 1;
  picture.height = c % 7 + 2;
  picture.leftOffset = c % 3 - 1;
  picture.topOffset = c % 4 - 2;
  for (int i = 0; i < picture.width * picture.height; ++i) {
    // For 'A' the four pixels are 200, 165, 165 and transparent. The highest index is 100 + 127 =
    // 227, still inside the palette.
    picture.pixels.push_back((c + i) % 4 == 0 ? _ : (c + i) % 4 == 1 ? kRepeatedIndex : 100 + c);
  }
  return picture;
}

// Pads to three digits, so 65 becomes STCFN065. It pads by one zero at most, so the byte must have
// at least two digits.
std::string LumpName(int c) {
  return "STCFN" + std::string(c < 100 ? "0" : "") + std::to_string(c);
}

// The synthetic IWAD: a palette and glyphs '!' to '_' but for 'R', and two past them.
std::vector<gameview::WadLump> SyntheticLumps() {
  std::vector<gameview::WadLump> lumps = {{"PLAYPAL", SyntheticPalette()}};
  for (int c = '!'; c <= '_'; ++c) {
    // Leaving out 'R' gives the export an empty cell and the needs command a missing glyph.
    if (c != 'R') lumps.push_back({LumpName(c), gameview::PictureBytes(SyntheticGlyph(c))});
  }
  // These check that lumps past '_' are carried along too; 127 is the sheet's last cell.
  for (const int c : {100, 127}) {
    lumps.push_back({LumpName(c), gameview::PictureBytes(SyntheticGlyph(c))});
  }
  return lumps;
}

// A file that cannot be read fails the test but gives an empty WAD, so the caller's comparisons
// still run.
gameview::Wad ReadWadFile(const std::string& fileName) {
  gameview::WadError error;
  std::optional<gameview::Wad> wad = gameview::ReadWad(support::ReadFileBytes(fileName), error);
  EXPECT_TRUE(wad) << fileName << ": " << error.text;
  return wad ? *wad : gameview::Wad{};
}

gameview::Picture PictureOf(const std::string& bytes) {
  std::string error;
  std::optional<gameview::Picture> picture = gameview::ReadPicture(bytes, error);
  EXPECT_TRUE(picture) << error;
  return picture ? *picture : gameview::Picture{};
}

// Eight letters leave exactly three after the prefix, which GlyphsOf parses as a number and which
// must therefore begin with a digit.
bool IsGlyphName(const std::string& name) {
  return name.size() == 8 && name.starts_with("STCFN");
}

// The glyph lumps of the WADs, the last of a name winning, by name.
std::map<std::string, gameview::Picture> GlyphsOf(const std::vector<std::string>& files) {
  std::map<std::string, gameview::Picture> glyphs;
  for (const std::string& file : files) {
    for (const gameview::WadLump& lump : ReadWadFile(file).lumps) {
      // Other lumps, PLAYPAL among them, get 0, which the range check below drops.
      const int number = IsGlyphName(lump.name) ? std::stoi(lump.name.substr(5)) : 0;
      // Assigning rather than inserting lets a later file replace an earlier one's glyph, the
      // order ExportTakesAPwadsGlyphOverTheIwads relies on.
      if (number >= 33 && number <= 127) glyphs[lump.name] = PictureOf(lump.bytes);
    }
  }
  return glyphs;
}

// Each picture of `got` as the one of that name in `wanted`, pixel for pixel; and the same
// names. `colourOf` maps a wanted index to the one expected (the identity but for the RGB path).
void ExpectSameGlyphs(
    const std::map<std::string, gameview::Picture>& got,
    const std::map<std::string, gameview::Picture>& wanted,
    const std::function<int(int)>& colourOf = [](int index) { return index; }) {
  std::vector<std::string> gotNames, wantedNames;
  for (const auto& [name, picture] : got) gotNames.push_back(name);
  for (const auto& [name, picture] : wanted) wantedNames.push_back(name);
  // Maps iterate in name order, so equal lists mean the same set of glyphs, with none missing and
  // none extra.
  EXPECT_EQ(gotNames, wantedNames);
  for (const auto& [name, picture] : wanted) {
    const auto found = got.find(name);
    // The comparison of names has reported this glyph already.
    if (found == got.end()) continue;
    SCOPED_TRACE(name);
    const gameview::Picture& read = found->second;
    EXPECT_EQ(read.width, picture.width);
    EXPECT_EQ(read.height, picture.height);
    EXPECT_EQ(read.leftOffset, picture.leftOffset);
    EXPECT_EQ(read.topOffset, picture.topOffset);
    std::vector<int> expected;
    // Transparent is no palette index, so it must not go through colourOf.
    for (const int index : picture.pixels) expected.push_back(index == _ ? _ : colourOf(index));
    EXPECT_EQ(read.pixels, expected);
  }
}

// The sheet as an RGB PNG, as an image editor saves it.
std::string AsRgbPng(const std::string& indexedPng) {
  std::string error;
  const std::optional<png::PngImage> image = png::ReadPng(indexedPng, error);
  EXPECT_TRUE(image && image->indexed) << error;
  if (!image) return {};
  png::RgbRowWriter writer(image->width, image->height);
  for (int y = 0; y < image->height; ++y) {
    std::vector<std::uint8_t> row;
    for (int x = 0; x < image->width; ++x) {
      // Indices 30 and 200 turn into the same three bytes here. That loss is what the RGB tests
      // are about.
      const png::Rgb colour =
          image->palette[image->indices[static_cast<std::size_t>(y * image->width + x)]];
      row.insert(row.end(), {colour.red, colour.green, colour.blue});
    }
    writer.WriteRow(row);
  }
  // Comes after the loop has written one row for each line of the image.
  return writer.Finish();
}

// Gives each test a directory with the synthetic WAD in it, and wraps the two commands so that one
// writes the sheet and the other turns a sheet into font.wad.
class TblfontTest : public testing::Test {
 protected:
  TblfontTest() : wad(dir.File("synthetic.wad")), sheet(dir.File("sheet.png")) {
    support::WriteFileBytes(wad, gameview::PwadBytes(SyntheticLumps()));
  }

  void Export(const std::vector<std::string>& wads, const std::vector<std::string>& more = {}) {
    std::vector<std::string> words = {"export", "-o", sheet};
    // The files keep their order on the command line, which decides whose glyph wins.
    for (const std::string& file : wads) words.insert(words.end(), {"--wad", file});
    words.insert(words.end(), more.begin(), more.end());
    const RunResult result = RunTblfont(words);
    // Ends only Export on a failure; the test that called it runs on and fails at its next step.
    ASSERT_EQ(result.status, 0) << result.err;
  }

  // Imports the sheet file into font.wad; gives the result.
  RunResult Import(const std::string& sheetFile, const std::string& iwad) {
    // The sheet carries the glyphs; the WAD named here is where the palette comes from.
    return RunTblfont({"import", sheetFile, "--wad", iwad, "-o", font});
  }

  // Must stay the first member: members are initialised in the order declared, and the three paths
  // below are built from it.
  support::TempDir dir;
  std::string wad;
  std::string sheet;
  std::string font = dir.File("font.wad");
};

TEST_F(TblfontTest, AnUnchangedSheetImportsAsTheWadsGlyphsPixelForPixel) {
  Export({wad});
  const RunResult result = Import(sheet, wad);
  ASSERT_EQ(result.status, 0) << result.err;
  // '!' to '_' are 63 glyphs; less 'R' and with 100 and 127 that makes 64.
  EXPECT_EQ(result.err, "tblfont: " + font + ": 64 glyph lumps written\n");
  EXPECT_FALSE(ReadWadFile(font).iwad);
  // No colour mapping is passed, so index 200 must come back as 200 and not as 30: an indexed
  // sheet skips colour matching.
  ExpectSameGlyphs(GlyphsOf({font}), GlyphsOf({wad}));
}

TEST_F(TblfontTest, ExportTakesAPwadsGlyphOverTheIwads) {
  const std::string pwad = dir.File("mod.wad");
  // The shape of 7 is 3 by 2 pixels against 1 by 4 for 65, so the IWAD's own 'A' could not pass
  // for it.
  gameview::Picture glyph = SyntheticGlyph(7);
  // The largest left offset a cell takes, putting the box at its very first column.
  glyph.leftOffset = 8;
  support::WriteFileBytes(
      pwad, gameview::PwadBytes({{"STCFN065", gameview::PictureBytes(glyph)},
                                 {"STCFN082", gameview::PictureBytes(SyntheticGlyph(82))}}));
  Export({wad, pwad});
  // Imports with the IWAD alone, which shows that the PWAD's glyphs travelled in the sheet.
  ASSERT_EQ(Import(sheet, wad).status, 0);
  ExpectSameGlyphs(GlyphsOf({font}), GlyphsOf({wad, pwad}));
}

TEST_F(TblfontTest, WritesTheCellsNotesBesideTheSheet) {
  Export({wad}, {"--charmap", "cp437"});
  const std::string notes = support::ReadFileBytes(dir.File("sheet.txt"));
  // The fields are column, row, lump, whether the cell has a glyph, and the characters drawn with
  // it. 65 - 32 = 33 gives row 2, column 1.
  EXPECT_NE(notes.find("\n1\t2\tSTCFN065\tyes\tA a\n"), std::string::npos) << notes;
  // 82 - 32 = 50 gives row 3, column 2. The cell is listed although the WAD has no 'R', so someone
  // drawing the missing glyph can find its place.
  EXPECT_NE(notes.find("\n2\t3\tSTCFN082\tempty\tR r\n"), std::string::npos) << notes;
  EXPECT_NE(notes.find("\n15\t5\tSTCFN127\tyes\t\n"), std::string::npos) << notes;
  // The space has a cell but no lump, so the notes leave it out.
  EXPECT_EQ(notes.find("STCFN032"), std::string::npos);
}

TEST_F(TblfontTest, AnRgbSheetIsMappedOntoThePaletteTheLowestIndexOnATie) {
  Export({wad});
  const std::string rgb = dir.File("edited.png");
  support::WriteFileBytes(rgb, AsRgbPng(support::ReadFileBytes(sheet)));
  const RunResult result = Import(rgb, wad);
  ASSERT_EQ(result.status, 0) << result.err;
  // Only 200 changes, since every other colour the glyphs use occurs once in the palette.
  ExpectSameGlyphs(GlyphsOf({font}), GlyphsOf({wad}),
                   [](int index) { return index == kRepeatedIndex ? kFirstOfColour : index; });
}

TEST_F(TblfontTest, FreedoomsFontComesBackPixelForPixelAndItsRepeatedColoursAsTheLowest) {
  SKIP_WITHOUT_FREEDOOM2();
  Export({support::kFreedoom2Wad});
  RunResult result = Import(sheet, support::kFreedoom2Wad);
  ASSERT_EQ(result.status, 0) << result.err;
  const auto freedoom = GlyphsOf({support::kFreedoom2Wad});
  ExpectSameGlyphs(GlyphsOf({font}), freedoom);

  // Through RGB every index becomes the lowest of its colour in Freedoom's palette.
  const gameview::Wad iwad = ReadWadFile(support::kFreedoom2Wad);
  std::string playpal;
  for (const gameview::WadLump& lump : iwad.lumps) {
    if (lump.name == "PLAYPAL") playpal = lump.bytes;
  }
  // 256 colours of 3 bytes are 768, the first palette of the lump. The two lambdas below compare
  // within it unchecked.
  ASSERT_GE(playpal.size(), 768u);
  const auto lowestOfColour = [&playpal](int index) {
    // Counts up from 0, so the first match is the lowest index. Without one below it, the index is
    // its own answer.
    for (int i = 0; i < index; ++i) {
      if (playpal.compare(static_cast<std::size_t>(3 * i), 3, playpal,
                          static_cast<std::size_t>(3 * index), 3) == 0) {
        return i;
      }
    }
    return index;
  };
  // Freedoom's font uses colours its palette holds at a higher index too: a tie that must go
  // to the lower one.
  const auto repeated = [&playpal](int index) {
    // Unlike the search above this looks on both sides of the index, so both members of a pair
    // count as repeated.
    for (int i = 0; i < 256; ++i) {
      if (i != index && playpal.compare(static_cast<std::size_t>(3 * i), 3, playpal,
                                        static_cast<std::size_t>(3 * index), 3) == 0) {
        return true;
      }
    }
    return false;
  };
  // Guards the test itself: if no glyph used a repeated colour, the last comparison would pass
  // without a tie ever being decided.
  bool anyRepeated = false;
  for (const auto& [name, picture] : freedoom) {
    for (const int index : picture.pixels)
      anyRepeated = anyRepeated || (index != _ && repeated(index));
  }
  EXPECT_TRUE(anyRepeated) << "Freedoom's font uses no repeated colour: the case is not met";
  const std::string rgb = dir.File("edited.png");
  support::WriteFileBytes(rgb, AsRgbPng(support::ReadFileBytes(sheet)));
  // Writes over the font.wad of the first import, so the glyphs read next are from the RGB sheet.
  result = Import(rgb, support::kFreedoom2Wad);
  ASSERT_EQ(result.status, 0) << result.err;
  ExpectSameGlyphs(GlyphsOf({font}), freedoom, lowestOfColour);
}

TEST_F(TblfontTest, ExportRefusesAGlyphLumpThatIsNoPictureAndWritesNothing) {
  const std::string pwad = dir.File("bad.wad");
  // The IWAD has a good STCFN100, but this one comes later and wins, so the export has to fail on
  // it instead of falling back.
  support::WriteFileBytes(pwad, gameview::PwadBytes({{"STCFN100", "no picture"}}));
  const RunResult result = RunTblfont({"export", "--wad", wad, "--wad", pwad, "-o", sheet});
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(
      result.err.starts_with("tblfont: " + pwad + ": the font's lump STCFN100 is no picture: "))
      << result.err;
  // The sheet and its notes must both be absent, since half an export could be taken for a whole
  // one.
  EXPECT_FALSE(support::PathExists(sheet));
  EXPECT_FALSE(support::PathExists(dir.File("sheet.txt")));
}

// A faulty sheet is refused with status 1, and font.wad (there from before) is left as it was.
struct BadSheet {
  const char* what;
  // Makes the faulty file from the bytes of a good export, or ignores them and builds its own.
  std::function<std::string(const std::string& exportedPng)> make;
  std::string message;  // after "tblfont: SHEET: "
};

void PrintTo(const BadSheet& bad, std::ostream* out) {
  *out << bad.what;
}

// TblfontTest is a testing::Test already, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class RefusedSheetFile : public TblfontTest, public testing::WithParamInterface<BadSheet> {};

TEST_P(RefusedSheetFile, IsRefusedAndNothingIsWritten) {
  Export({wad});
  const std::string bad = dir.File("bad.png");
  support::WriteFileBytes(bad, GetParam().make(support::ReadFileBytes(sheet)));
  // Known bytes under the output's name show whether a refused import touched the file.
  support::WriteFileBytes(font, "as it was");
  const RunResult result = Import(bad, wad);
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(result.err.starts_with("tblfont: " + bad + ": " + GetParam().message)) << result.err;
  EXPECT_EQ(support::ReadFileBytes(font), "as it was");
  // The five are synthetic.wad, sheet.png, sheet.txt, bad.png and font.wad; a temporary file left
  // by the import would be a sixth.
  EXPECT_EQ(support::DirectoryNames(dir.path()).size(), 5u);  // nothing left beside it
}

// The exported sheet with one pixel set to the glyph colour index 101.
std::string WithPixel(const std::string& png, int x, int y) {
  std::string error;
  std::optional<png::PngImage> image = png::ReadPng(png, error);
  EXPECT_TRUE(image) << error;
  if (!image) return {};
  // Changes one index and writes the picture back with its palette, so it is still an indexed
  // sheet and this pixel is the only fault.
  image->indices[static_cast<std::size_t>(y * image->width + x)] = 101;
  return png::IndexedPngBytes(image->width, image->height, image->palette, image->indices);
}

// The cell height in the last case follows from SyntheticGlyph: '0' is 48, so its height is 48 % 7
// + 2 = 8 and its top offset 48 % 4 - 2 = -2. Its box starts 2 rows below the origin and ends 8 +
// 2 + 8 = 18 rows down.
INSTANTIATE_TEST_SUITE_P(
    Sheets, RefusedSheetFile,
    testing::Values(
        BadSheet{"the wrong size",
                 [](const std::string&) {
                   // 60 rows do divide by 6, so the width of 100 is what fails; 6000 is 100 * 60
                   // pixels.
                   return png::IndexedPngBytes(100, 60, {png::Rgb{0, 0, 0}, png::Rgb{1, 1, 1}},
                                               std::vector<std::uint8_t>(6000, 0));
                 },
                 "the sheet is 100 by 60 pixels, which is not 16 columns by 6 rows of equal "
                 "cells\n"},
        BadSheet{"no PNG", [](const std::string& png) { return png.substr(0, png.size() / 2); },
                 "not a PNG picture tblfont reads: the file ends too early\n"},
        BadSheet{"an overflow into a label strip",
                 // 'A' is in column 1 of row 2. The cells are 33 pixels wide (the label) and
                 // 7 + 18 + 1 = 26 high ('0' reaches 8 + 2 + 8 rows down from the glyph area's
                 // top); the pixel is in the last row of the label strip.
                 [](const std::string& png) { return WithPixel(png, 33 + 30, 2 * 26 + 6); },
                 "cell STCFN065 (column 1, row 2): the pixel at 63, 58 of the sheet lies in the "
                 "label strip\n"}));

TEST_F(TblfontTest, NeedsListsTheGlyphsOfACatalogsTranslations) {
  const std::string po = dir.File("de.po");
  support::WriteFileBytes(po,
                          "msgid \"\"\n"
                          "msgstr \"\"\n"
                          "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                          "\n"
                          "#, c-format\n"
                          "msgctxt \"one\"\n"
                          "msgid \"Hello %d!\"\n"
                          "msgstr \"Grüße %d!\"\n"
                          "\n"
                          "#, fuzzy\n"
                          "msgctxt \"two\"\n"
                          "msgid \"Zap\"\n"
                          "msgstr \"ZZZ\"\n"
                          "\n"
                          "msgctxt \"three\"\n"
                          "msgid \"Cost\"\n"
                          "msgstr \"5 €, 100%\"\n");
  // No character map is named, so the default one applies. It has bytes for ü and ß, which have no
  // glyph, but none for the euro sign.
  const RunResult result = RunTblfont({"needs", po, "--wad", wad});
  EXPECT_EQ(result.status, 3);
  // Only the first message counts. "%d" is filled in at run time and lists nothing, the fuzzy
  // "ZZZ" is passed over, and the third is dropped whole, so neither its 5 nor its 100 shows up.
  EXPECT_EQ(result.out,
            "STCFN033\thas\t!\n"
            "STCFN069\thas\te\n"
            "STCFN071\thas\tG\n"
            "STCFN082\tlacks\tr\n"
            "-\tno glyph\tü ß\n");
  // 17 is the line of the catalog with the third msgstr, the one holding the euro sign.
  EXPECT_NE(result.err.find("tblfont: " + po + ":17: the character map has no byte for "),
            std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("tblfont: the WADs lack STCFN082, which the texts draw for r\n"),
            std::string::npos)
      << result.err;
}

TEST_F(TblfontTest, NeedsIsDoneWhenTheWadsHoldEveryGlyphOfAnExecutablesTexts) {
  const std::string exe = dir.File("doom.exe");
  // The same command takes an executable in place of a catalog and reads the texts out of it.
  support::WriteFileBytes(
      exe, tools::mkdoomexe::BuildSyntheticExe(*model::FindGameVersion("DOOM 1.9"), 1));
  RunResult result = RunTblfont({"needs", exe, "--wad", wad});
  // The synthetic IWAD lacks 'R', which the texts of the game hold.
  EXPECT_EQ(result.status, 3) << result.err;
  EXPECT_NE(result.out.find("STCFN082\tlacks\t"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("STCFN065\thas\t"), std::string::npos) << result.out;

  const std::string pwad = dir.File("r.wad");
  // The synthetic IWAD stops at '_' apart from 100 and 127, so the backquote's glyph, 96, is
  // supplied along with 'R'.
  support::WriteFileBytes(
      pwad, gameview::PwadBytes({{"STCFN082", gameview::PictureBytes(SyntheticGlyph(82))},
                                 {"STCFN096", gameview::PictureBytes(SyntheticGlyph(96))}}));
  result = RunTblfont({"needs", exe, "--wad", wad, "--wad", pwad});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("STCFN082\thas\t"), std::string::npos) << result.out;
  // Status 0 and a listing without "lacks" must go together, as status 3 and "lacks" did in the
  // first run.
  EXPECT_EQ(result.out.find("lacks"), std::string::npos) << result.out;
}

// A command line without the program's name, and the complaint expected for it.
struct Usage {
  std::vector<std::string> words;
  std::string problem;
};

// None of the files named here exist or need to: each line is refused for its words before a file
// matters.
TEST(TblfontUsage, NamesWhatTheWordsLack) {
  for (const Usage& usage : std::vector<Usage>{
           {{}, "no command given: export, import or needs"},
           {{"draw"}, "unknown command draw: export, import or needs"},
           {{"export", "-o", "a.png"},
            "no --wad given: the font and the palette come from the game's WAD"},
           {{"export", "--wad", "d.wad"}, "export needs -o and the file to write"},
           {{"import", "--wad", "d.wad", "-o", "f.wad"}, "import takes one SHEET.png file name"},
           {{"import", "s.png", "--wad", "d.wad", "-o", "f.wad", "--charmap", "cp437"},
            "import takes no option --charmap"},
           {{"needs", "a.po", "--wad", "d.wad", "-o", "x"}, "needs takes no option -o"},
           {{"needs", "a.po", "b.po", "--wad", "d.wad"},
            "needs takes one CATALOG or TABLE file name"},
       }) {
    const RunResult result = RunTblfont(usage.words);
    EXPECT_EQ(result.status, 2);
    // Only the first line of the error output is compared, so whatever follows it can change
    // without breaking this test.
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), "tblfont: " + usage.problem);
  }
}

}  // namespace
