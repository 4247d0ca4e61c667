// The font PWADs we write, with the gameview layer's writer and with tblfont, read by another WAD
// tool, Debian's deutex: it lists the lumps written as pictures, and the pictures it extracts
// are ours, pixel and offset.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "gameview/palette.h"
#include "gameview/picture.h"
#include "gameview/picture_writer.h"
#include "gameview/wad.h"
#include "gameview/wad_writer.h"
#include "gameview_files/wad_files.h"
#include "png/png_image.h"
#include "support/file_bytes.h"
#include "support/freedoom.h"
#include "support/run_program.h"
#include "support/russian_font.h"
#include "support/temp_dir.h"

namespace {

constexpr const char* kDeutex = "/usr/games/deutex";

// deutex's colour for a transparent pixel in the pictures it writes (its default).
constexpr gameview::Rgb kDeutexTransparent{0, 47, 47};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

struct Ppm {
  int width = 0;
  int height = 0;
  std::string rgb;  // three bytes a pixel, row by row
};

// A rawbits PPM (P6) of 8-bit channels, as deutex writes them; none for anything else.
std::optional<Ppm> ReadPpm(const std::string& bytes) {
  std::istringstream in(bytes);
  std::string magic;
  int top = 0;
  Ppm ppm;
  if (!(in >> magic >> ppm.width >> ppm.height >> top) || magic != "P6" || top != 255) {
    return std::nullopt;
  }
  in.get();
  const std::size_t size = static_cast<std::size_t>(ppm.width) * ppm.height * 3;
  ppm.rgb.resize(size);
  if (!in.read(ppm.rgb.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return ppm;
}

class DeutexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_FREEDOOM2();
    if (!std::filesystem::exists(kDeutex)) {
      GTEST_SKIP() << kDeutex << " is not installed (Debian's package deutex)";
    }
    std::string error;
    std::optional<gameview_files::GameData> data =
        gameview_files::LoadGameData({support::kFreedoom2Wad}, error);
    ASSERT_TRUE(data) << error;
    game = std::move(*data);
    // deutex takes the IWAD it needs for the palette and the lump names from doom2.wad in the
    // folder -doom2 names. It finds none in a folder whose path has capitals (as a temporary
    // folder's may), so it is given paths within its working folder.
    std::filesystem::create_directory(dir.File("iwad"));
    std::filesystem::create_directory(dir.File("out"));
    std::filesystem::create_symlink(support::kFreedoom2Wad, dir.File("iwad/doom2.wad"));
  }

  support::ProgramResult Deutex(const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {"-doom2", "iwad"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return support::RunProgram({kDeutex, all, "", dir.path(), 60});
  }

  // deutex's listing of the PWAD FONT.wad and the pictures it extracts, against the lumps
  // written there.
  void ExpectDeutexReads(const std::vector<gameview::NamedLump>& lumps) {
    const support::ProgramResult listed = Deutex({"-wadir", "FONT.wad"});
    ASSERT_EQ(listed.exitStatus, 0) << listed.err;
    std::vector<std::string> listedLumps;
    std::istringstream listing(listed.out);
    bool inTable = false;
    for (std::string line; std::getline(listing, line);) {
      if (line.rfind("Entry\t", 0) == 0) {
        inTable = true;
      } else if (inTable && !line.empty() && line.rfind("i ", 0) != 0) {
        std::istringstream row(line);
        std::string name, size, type;
        row >> name >> size >> type;
        listedLumps.push_back(name + " " + size + " " + type);
      }
    }
    std::vector<std::string> written;
    for (const gameview::NamedLump& lump : lumps) {
      written.push_back(lump.name + " " + std::to_string(lump.bytes.size()) + " Graphic");
    }
    EXPECT_EQ(listedLumps, written) << listed.out;

    const support::ProgramResult extracted = Deutex({"-dir", "out", "-ppm", "-xtract", "FONT.wad"});
    ASSERT_EQ(extracted.exitStatus, 0) << extracted.err;
    // Its list of what it extracted names each picture with its offsets.
    const std::string info = support::ReadFileBytes(dir.File("out/wadinfo.txt"));
    for (const gameview::NamedLump& lump : lumps) {
      std::string error;
      const std::optional<gameview::Picture> picture = gameview::ReadPicture(lump.bytes, error);
      ASSERT_TRUE(picture) << lump.name << ": " << error;
      const std::string line = lump.name + "\t" + std::to_string(picture->leftOffset) + "\t" +
                               std::to_string(picture->topOffset) + "\n";
      EXPECT_NE(info.find(line), std::string::npos) << line << " not in\n" << info;
      const std::string path = dir.File("out/graphics/" + Lower(lump.name) + ".ppm");
      ASSERT_TRUE(support::PathExists(path)) << path;
      const std::optional<Ppm> ppm = ReadPpm(support::ReadFileBytes(path));
      ASSERT_TRUE(ppm) << path;
      ASSERT_EQ(ppm->width, picture->width) << lump.name;
      ASSERT_EQ(ppm->height, picture->height) << lump.name;
      int unlike = 0;
      for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
          const int index = picture->At(x, y);
          const gameview::Rgb wanted =
              index == gameview::Picture::kTransparent
                  ? kDeutexTransparent
                  : game.Palette().colours[static_cast<std::size_t>(index)];
          const std::size_t at = static_cast<std::size_t>(y * picture->width + x) * 3;
          const gameview::Rgb got{static_cast<std::uint8_t>(ppm->rgb[at]),
                                  static_cast<std::uint8_t>(ppm->rgb[at + 1]),
                                  static_cast<std::uint8_t>(ppm->rgb[at + 2])};
          if (got != wanted) ++unlike;
        }
      }
      EXPECT_EQ(unlike, 0) << lump.name << ": pixels unlike ours";
    }
  }

  support::TempDir dir;
  gameview_files::GameData game;
};

TEST_F(DeutexTest, ItReadsTheFontPwadsWeWriteAsWritten) {
  std::vector<gameview::NamedLump> lumps = support::RussianFontLumps(game.Font());
  // Offsets of either sign, which a glyph moved on its sheet gets.
  for (std::size_t i = 0; i < lumps.size(); ++i) {
    std::string error;
    std::optional<gameview::Picture> picture = gameview::ReadPicture(lumps[i].bytes, error);
    ASSERT_TRUE(picture) << lumps[i].name << ": " << error;
    picture->leftOffset = static_cast<int>(i % 3) - 1;
    picture->topOffset = static_cast<int>(i % 5) - 2;
    lumps[i].bytes = gameview::PictureBytes(*picture);
  }
  support::WriteFileBytes(dir.File("FONT.wad"), gameview::PwadBytes(lumps));
  ExpectDeutexReads(lumps);
}

// tblfont's PWAD of its sheet of Freedoom's font with the Russian glyphs drawn on it.
TEST_F(DeutexTest, ItReadsTblfontsFontPwadAsWritten) {
  const std::string sheet = dir.File("sheet.png");
  const auto tblfont = [](const std::vector<std::string>& arguments) {
    return support::RunProgram({support::ProjectProgram("tblfont"), arguments, "", "", 60});
  };
  const support::ProgramResult exported =
      tblfont({"export", "--wad", support::kFreedoom2Wad, "-o", sheet});
  ASSERT_EQ(exported.exitStatus, 0) << exported.err;
  std::string error;
  std::optional<png::PngImage> latin = png::ReadPng(support::ReadFileBytes(sheet), error);
  ASSERT_TRUE(latin) << error;
  const std::optional<png::PngImage> drawn = support::SheetWithRussianGlyphs(*latin, error);
  ASSERT_TRUE(drawn) << error;
  support::WriteFileBytes(
      sheet, png::IndexedPngBytes(drawn->width, drawn->height, drawn->palette, drawn->indices));
  const support::ProgramResult imported =
      tblfont({"import", sheet, "--wad", support::kFreedoom2Wad, "-o", dir.File("FONT.wad")});
  ASSERT_EQ(imported.exitStatus, 0) << imported.err;
  gameview::WadError wadError;
  const std::optional<gameview::Wad> wad =
      gameview::ReadWad(support::ReadFileBytes(dir.File("FONT.wad")), wadError);
  ASSERT_TRUE(wad) << wadError.text;
  ASSERT_FALSE(wad->lumps.empty());
  std::vector<gameview::NamedLump> lumps;
  for (const gameview::WadLump& lump : wad->lumps) {
    lumps.push_back({lump.name, std::string(wad->BytesOf(lump).value_or(""))});
  }
  ExpectDeutexReads(lumps);
}

}  // namespace
