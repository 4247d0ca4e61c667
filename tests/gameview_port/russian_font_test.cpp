#include "support/russian_font.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "catalog/po_reader.h"
#include "catalog/po_writer.h"
#include "gameview/palette.h"
#include "gameview/picture.h"
#include "gameview/text_layout.h"
#include "gameview_files/wad_files.h"
#include "model/entry_kinds.h"
#include "model/entry_text.h"
#include "model/game_version.h"
#include "png/png_image.h"
#include "port_patch.h"
#include "port_session.h"
#include "storage/headless_storage_ui.h"
#include "storage/table_file.h"
#include "support/file_bytes.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "text_area.h"

// A translator's whole path into the game: a Russian quit message stored through ru-keyboard,
// the patch tbldeh writes of it, and a PWAD of Cyrillic glyphs made from Freedoom's Latin ones
// on tblfont's sheet, read by Chocolate Doom together (-file, -deh); its frame is our drawing of
// the same in the same WADs, pixel for pixel.
namespace gameview_port {
namespace {

constexpr const char* kRussianQuitMessage = "нет, не покинете\nэту игру!";
// Its bytes under ru-keyboard: each letter on its key's Latin letter, the comma on '<'.
constexpr const char* kStoredQuitMessage = "ytn< yt gjrbytnt\n'ne buhe!";
constexpr const char* kShownEntry = "DOOM II exit prompt message 1";

support::ProgramResult Tbldeh(const std::vector<std::string>& arguments) {
  return support::RunProgram({support::ProjectProgram("tbldeh"), arguments, "", "", 60});
}

support::ProgramResult Tblfont(const std::vector<std::string>& arguments) {
  return support::RunProgram({support::ProjectProgram("tblfont"), arguments, "", "", 60});
}

class RussianFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string skip = PortSession::SkipMessage(); !skip.empty()) GTEST_SKIP() << skip;
    std::string error;
    std::optional<gameview_files::GameData> data =
        gameview_files::LoadGameData({PortSession::kIwad}, error);
    ASSERT_TRUE(data) << error;
    latin = std::move(*data);
  }

  // The quit messages of DOOM II translated in a catalog, imported through ru-keyboard into a
  // table, and that table's patch for Chocolate Doom. Returns the patch's path.
  std::string RussianPatch() {
    std::vector<PortText> texts = {
        {"verify quit to dos [%s=random exit message]", kQuitPrompt, kQuitPrompt}};
    int number = 0;
    for (const char* original : kDoom2QuitMessages) {
      texts.push_back({"DOOM II exit prompt message " + std::to_string(++number), original, ""});
    }
    std::string error;
    EXPECT_TRUE(WritePortBase(dir, texts, error)) << error;
    const std::string base = dir.File("base.exe");
    const std::string pot = dir.File("doom.pot");
    const support::ProgramResult exported = Tbldeh({"export", base, base, "--pot", "-o", pot});
    EXPECT_EQ(exported.exitStatus, 0) << exported.err;
    catalog::PoReading reading = catalog::ReadPo(support::ReadFileBytes(pot));
    EXPECT_TRUE(reading.catalog) << reading.error;
    if (!reading.catalog) return {};
    int translated = 0;
    for (catalog::PoMessage& message : reading.catalog->messages) {
      if (message.context && message.context->rfind("DOOM II exit prompt message ", 0) == 0) {
        message.translations = {kRussianQuitMessage};
        ++translated;
      }
    }
    EXPECT_EQ(translated, static_cast<int>(std::size(kDoom2QuitMessages)));
    const std::string po = dir.File("ru.po");
    support::WriteFileBytes(po, catalog::WritePo(*reading.catalog));
    const support::ProgramResult imported =
        Tbldeh({"import", po, base, "--charmap", "ru-keyboard", "-o", tableFile});
    EXPECT_EQ(imported.exitStatus, 0) << imported.err;
    const std::string patch = dir.File("ru.deh");
    const support::ProgramResult written =
        Tbldeh({"export", tableFile, base, "--port", "chocolate", "-o", patch});
    EXPECT_EQ(written.exitStatus, 0) << written.err;
    return patch;
  }

  // The PWAD tblfont imports from its own sheet of Freedoom's font with the Russian glyphs
  // drawn on it (the glyph of `moved` a pixel off), written as NAME.wad; none on a failure.
  std::optional<std::string> FontThroughTblfont(const std::string& name,
                                                std::string_view moved = {}) {
    const std::string sheet = dir.File(name + "-latin.png");
    const support::ProgramResult exported =
        Tblfont({"export", "--wad", PortSession::kIwad, "-o", sheet, "--charmap", "ru-keyboard"});
    EXPECT_EQ(exported.exitStatus, 0) << exported.err;
    std::string error;
    std::optional<png::PngImage> latinSheet = png::ReadPng(support::ReadFileBytes(sheet), error);
    EXPECT_TRUE(latinSheet) << error;
    if (!latinSheet) return std::nullopt;
    const std::optional<png::PngImage> drawn =
        support::SheetWithRussianGlyphs(std::move(*latinSheet), error, moved);
    EXPECT_TRUE(drawn) << error;
    if (!drawn) return std::nullopt;
    const std::string russianSheet = dir.File(name + ".png");
    support::WriteFileBytes(russianSheet, png::IndexedPngBytes(drawn->width, drawn->height,
                                                               drawn->palette, drawn->indices));
    const std::string wad = dir.File(name + ".wad");
    const support::ProgramResult imported =
        Tblfont({"import", russianSheet, "--wad", PortSession::kIwad, "-o", wad});
    EXPECT_EQ(imported.exitStatus, 0) << imported.err;
    if (imported.exitStatus != 0) return std::nullopt;
    return wad;
  }

  // The WADs' font and palette with the PWAD over Freedoom.
  gameview_files::GameData GameWith(const std::string& pwad) {
    std::string error;
    std::optional<gameview_files::GameData> data =
        gameview_files::LoadGameData({PortSession::kIwad, pwad}, error);
    EXPECT_TRUE(data) << error;
    return data ? std::move(*data) : gameview_files::GameData();
  }

  support::TempDir dir;
  gameview_files::GameData latin;
  std::string tableFile = dir.File("ru.etf");
};

TEST_F(RussianFontTest, ChocolateDoomShowsTheRussianQuitMessageInTheFontAsWeDrawIt) {
  const std::string patch = RussianPatch();
  ASSERT_FALSE(patch.empty());
  model::EntryTable table;
  storage::HeadlessStorageUi ui;
  ASSERT_EQ(storage::LoadTableFile(tableFile, table, ui), storage::StorageOutcome::kLoaded);
  const int shown = EntryOf(kShownEntry);
  EXPECT_EQ(model::SplitEntryText(table.texts[shown]).visibleText, kStoredQuitMessage);

  // The font through tblfont: the sheet it exports, the Russian glyphs drawn on it, imported.
  const std::optional<std::string> font = FontThroughTblfont("FONT");
  ASSERT_TRUE(font);
  // The same with И's glyph one pixel further right on its sheet.
  const std::optional<std::string> offFont = FontThroughTblfont("FONT-OFF", "и");
  ASSERT_TRUE(offFont);
  const gameview_files::GameData russianGame = GameWith(*font);
  for (const support::RussianGlyph& glyph : support::kRussianGlyphs) {
    const gameview::Picture* made = russianGame.Font().Glyph(glyph.byte);
    ASSERT_NE(made, nullptr) << glyph.character;
    const gameview::Picture wanted =
        support::MadeGlyph(*latin.Font().Glyph(glyph.latin), glyph.making);
    EXPECT_EQ(made->width, wanted.width) << glyph.character;
    EXPECT_EQ(made->height, wanted.height) << glyph.character;
    EXPECT_EQ(made->leftOffset, wanted.leftOffset) << glyph.character;
    EXPECT_EQ(made->topOffset, wanted.topOffset) << glyph.character;
    EXPECT_EQ(made->pixels, wanted.pixels) << glyph.character;
  }
  const gameview_files::GameData offGame = GameWith(*offFont);
  const gameview::Picture* moved = offGame.Font().Glyph('B');
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->leftOffset, russianGame.Font().Glyph('B')->leftOffset - 1);

  PortSession port(dir.path(), ChocolateDoom(), {patch}, 1, {*font});
  ASSERT_EQ(port.Failure(), "");
  std::string error;
  const std::optional<Frame> level = port.PausedLevel(error);
  ASSERT_TRUE(level) << error << "\n" << port.Logs();
  ASSERT_TRUE(port.Key("F10"));
  const std::optional<Frame> prompt = port.DisplayChangedFrom(*level, error);
  ASSERT_TRUE(prompt) << error << "\n" << port.Logs();

  const std::optional<model::TextKind> kind =
      model::KindOfText(*model::FindGameVersion(kPatchVersion), shown);
  ASSERT_TRUE(kind);
  const auto compared = [&](const gameview_files::GameData& game) {
    const gameview::LaidOutText laidOut =
        gameview::LayOutText(*kind, model::ComposedText(table, shown), game.Font());
    const auto displayed = [palette = game.Palette()](std::uint8_t i) {
      const gameview::Rgb& rgb = palette.colours[i];
      return DisplayedColour(rgb.red, rgb.green, rgb.blue);
    };
    EXPECT_FALSE(laidOut.Missing());
    return CompareTextArea(laidOut, game.Font(), *level, *prompt, displayed);
  };
  const TextAreaComparison russian = compared(russianGame);
  EXPECT_GT(russian.glyphPixels, 0);
  EXPECT_TRUE(russian.mismatches.empty()) << russian.Report();
  // The frame shows the PWAD's glyphs, not Freedoom's own, and each of them where it is: the
  // drawing in the Latin font and the one with a glyph a pixel off are not the frame.
  EXPECT_FALSE(compared(latin).mismatches.empty());
  EXPECT_FALSE(compared(offGame).mismatches.empty());
}

}  // namespace
}  // namespace gameview_port
