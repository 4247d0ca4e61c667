// WAD files read from disk and stacked: the order of overriding, and errors naming the file
// and the lump.
#include "gameview_files/wad_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/whole_file.h"
#include "storage/storage_texts.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/wad_builder.h"

namespace gameview_files {
namespace {

// 256 colours of three bytes each, all set to 1, so a red of 1 in the loaded palette shows that it
// came from this lump.
std::string Playpal() {
  return std::string(768, '\x01');
}

// googletest makes a new fixture for each test, so each has its own directory and names such as
// "base.wad" do not clash between tests.
class WadFiles : public testing::Test {
 protected:
  // The path returned is the one the tests expect back, both in error texts and from FileOfLump.
  std::string Write(const std::string& name, const support::WadBuilder& wad) {
    const std::string path = dir_.File(name);
    support::WriteFileBytes(path, wad.Bytes());
    return path;
  }
  // An IWAD with a 5-pixel-wide 'A', the '!' that gives the height, and a palette.
  std::string Iwad() {
    // The font's lumps are numbered by character code: 33 is '!' and 65 is 'A'.
    return Write("base.wad", support::WadBuilder(true)
                                 .Lump("PLAYPAL", Playpal())
                                 .Lump("STCFN033", support::SolidPictureBytes(2, 7, 4))
                                 .Lump("STCFN065", support::SolidPictureBytes(5, 7, 4)));
  }
  support::TempDir dir_;
};

TEST_F(WadFiles, AReadOnlyPwadOverridesTheIwadInTheOrderNamed) {
  const std::string iwad = Iwad();
  // The name is in lower case on purpose: it must still override STCFN065. The width of 8 against
  // the IWAD's 5 tells which glyph was used.
  const std::string pwad = Write(
      "mod.wad", support::WadBuilder(false).Lump("stcfn065", support::SolidPictureBytes(8, 7, 4)));
  // Loading must not ask for write access.
  support::MakeReadOnly(pwad);
  std::string error;
  const std::optional<GameData> data = LoadGameData({iwad, pwad}, error);
  ASSERT_TRUE(data) << error;
  EXPECT_EQ(data->Font().Glyph('A')->width, 8);
  EXPECT_EQ(data->Font().Height(), 7);
  EXPECT_EQ(data->FileOfLump("STCFN065"), pwad);
  EXPECT_EQ(data->FileOfLump("STCFN033"), iwad);
  EXPECT_EQ(data->Palette().colours[0].red, 1);

  // The order of the list decides, not the kind of WAD: an IWAD named last overrides the PWAD, and
  // the width is 5 again.
  const std::optional<GameData> reversed = LoadGameData({pwad, iwad}, error);
  ASSERT_TRUE(reversed) << error;
  EXPECT_EQ(reversed->Font().Glyph('A')->width, 5);
}

TEST_F(WadFiles, EveryErrorNamesTheFileAndTheLump) {
  const std::string iwad = Iwad();
  support::WadBuilder damaged(false);
  damaged.Lump("STCFN066", support::SolidPictureBytes(3, 7, 4));
  std::string bytes = damaged.Bytes();
  support::PutInt32(bytes, damaged.DirectoryEntry(0) + 4, -1);
  const std::string damagedName = dir_.File("damaged.wad");
  support::WriteFileBytes(damagedName, bytes);
  // Two bytes are a valid lump but too short for a picture, so the WAD itself reads well and the
  // error comes from the font.
  const std::string badGlyph =
      Write("glyph.wad", support::WadBuilder(false).Lump("STCFN066", "xy"));
  const std::string noPalette = Write(
      "nopal.wad", support::WadBuilder(true).Lump("STCFN033", support::SolidPictureBytes(2, 7, 4)));
  const std::string noFont =
      Write("nofont.wad", support::WadBuilder(true).Lump("PLAYPAL", Playpal()));
  const std::string notWad = dir_.File("text.wad");
  support::WriteFileBytes(notWad, "PATCH FILE FOR DEHACKED\n");
  const std::string missing = dir_.File("missing.wad");

  struct Case {
    std::vector<std::string> files;
    std::string error;
  };
  // An error in one lump names the file that lump came from, even with another file after it in
  // the list, as with badGlyph before noFont. An error about the WADs as a whole names all the
  // files, joined by ", ", which is why noFont appears twice in the last case.
  const Case cases[] = {
      {{iwad, missing}, missing + ": unable to open file"},
      {{iwad, damagedName}, damagedName + ": lump 0 (STCFN066) has a negative size (-1)"},
      {{notWad}, notWad + ": the file does not start with IWAD or PWAD: no WAD"},
      {{iwad, badGlyph, noFont}, badGlyph + ": the font's lump STCFN066 is no picture: "},
      {{noPalette}, noPalette + ": the WADs have no palette (lump PLAYPAL)"},
      {{noFont, noFont}, noFont + ", " + noFont + ": the WADs hold none of the font's lumps"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(LoadGameData(c.files, error));
    // Compares the start alone, so a case may leave off the detail that follows, as the picture
    // error does after its last colon.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error);
  }
}

// The WAD layer keeps its own messages; they must stay the words the load of an executable or
// a table file shows, so that a program's errors read alike whichever file failed.
TEST(WadFileTexts, AreTheWordsOfTheStorageOperations) {
  EXPECT_EQ(kWadCannotOpenText, storage::kCannotOpenText);
  EXPECT_EQ(kWadReadFailedText, storage::kLoadFailedText);
}

TEST_F(WadFiles, AFileOverTheLimitIsRefusedUnread) {
  const std::string huge = dir_.File("huge.wad");
  support::WriteFileBytes(huge, "IWAD");
  // Sparse: no disk is filled, and reading it would take the memory the limit protects.
  std::filesystem::resize_file(support::Utf8Path(huge), kWadSizeLimit + 1);
  std::string error;
  EXPECT_FALSE(LoadGameData({huge}, error));
  EXPECT_EQ(error, huge + ": " + std::string(kWadTooLargeText));

  // Filled beforehand to show that a refused read empties the output.
  std::string bytes = "left over";
  const platform::WholeFileRead read = platform::ReadWholeFile(huge, 4, bytes);
  EXPECT_TRUE(read.tooLarge);
  EXPECT_TRUE(bytes.empty());
  const platform::WholeFileRead exact = platform::ReadWholeFile(Iwad(), 1 << 20, bytes);
  EXPECT_TRUE(exact.Ok());
  EXPECT_EQ(bytes, support::ReadFileBytes(dir_.File("base.wad")));
}

TEST_F(WadFiles, AFlatsErrorNamesItsFile) {
  const std::string iwad = Iwad();
  // A flat is 64 by 64 bytes, 4096 in all, so 100 are too few. LoadGameData still succeeds: the
  // fault shows when LoadFlat asks for this lump.
  const std::string pwad =
      Write("flat.wad", support::WadBuilder(false).Lump("SLIME16", std::string(100, '\x02')));
  std::string error;
  const std::optional<GameData> data = LoadGameData({iwad, pwad}, error);
  ASSERT_TRUE(data) << error;
  EXPECT_FALSE(data->LoadFlat("slime16", error));
  // 11 is the length of ": the flat ".
  EXPECT_EQ(error.substr(0, pwad.size() + 11), pwad + ": the flat ");
  // No file holds this flat, so the error lists both.
  EXPECT_FALSE(data->LoadFlat("RROCK14", error));
  EXPECT_EQ(error, iwad + ", " + pwad + ": the WADs have no flat RROCK14");
}

// Only the header and the directory are read at the load; a flat is read from the file, which
// stays open, when it is first drawn, and a file cut short since gives the load's failure.
TEST_F(WadFiles, ALumpIsReadFromTheOpenFileWhenFirstUsed) {
  const auto withFlat = [](char colour) {
    return support::WadBuilder(true)
        .Lump("PLAYPAL", Playpal())
        .Lump("STCFN033", support::SolidPictureBytes(2, 7, 4))
        .Lump("FLOOR4_8", std::string(4096, colour))
        .Lump("SLIME16", std::string(4096, colour));
  };
  const std::string iwad = Write("flats.wad", withFlat('\x05'));
  std::string error;
  const std::optional<GameData> data = LoadGameData({iwad}, error);
  ASSERT_TRUE(data) << error;
  Write("flats.wad", withFlat('\x09'));  // the same file, rewritten in place
  std::optional<gameview::Flat> flat = data->LoadFlat("FLOOR4_8", error);
  ASSERT_TRUE(flat) << error;
  EXPECT_EQ(flat->At(10, 20), 9);
  EXPECT_EQ(data->UnreadFile(), "");

  // Once read, a lump is held; one not read yet now lies past the file's end.
  std::filesystem::resize_file(support::Utf8Path(iwad), 100);
  flat = data->LoadFlat("FLOOR4_8", error);
  ASSERT_TRUE(flat) << error;
  EXPECT_EQ(flat->At(63, 63), 9);
  EXPECT_FALSE(data->LoadFlat("SLIME16", error));
  EXPECT_EQ(error, iwad + ": " + std::string(kWadReadFailedText));
  EXPECT_EQ(data->UnreadFile(), iwad);
}

}  // namespace
}  // namespace gameview_files
