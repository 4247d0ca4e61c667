#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gameview/game_font.h"
#include "gameview/palette.h"
#include "gameview/text_layout.h"
#include "gameview_files/wad_files.h"
#include "model/entry_kinds.h"
#include "model/game_version.h"
#include "port_patch.h"
#include "port_session.h"
#include "storage/headless_storage_ui.h"
#include "storage/table_file.h"
#include "support/file_bytes.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "text_area.h"

// Our drawing of a text against the game's own frame of it, pixel by pixel: Chocolate Doom
// shows the texts of a patch tbldeh exported, and the gameview library draws the same texts.
namespace gameview_port {
namespace {

// The texts the port holds, which a Text block of the patch is matched against.
constexpr const char* kGodModeOn = "Degreelessness Mode On";
constexpr const char* kPowerUpList = "inVuln, Str, Inviso, Rad, Allmap, or Lite-amp";

// Lower case, which the game draws upper-cased, and characters the font lacks ('~', '{', '}'),
// which it draws as gaps.
constexpr const char* kFittingMessage = "tbldeh's ~ HUD message";
// 322 px in Freedoom's font: the game stops before its last 'E', whose first five columns
// would still be on the screen. (Both fill their slots in DOOM 1.9.)
constexpr const char* kCutMessage = "MAXIMUM WIDTH: the game cuts tbldeh's message";
constexpr const char* kQuitMessage = "quit? tbldeh asks\nonce, {centred}\nline by line";

std::vector<PortText> PatchTexts() {
  std::vector<PortText> texts = {
      {"degreelessness mode ON", kGodModeOn, kFittingMessage},
      {"power-up list (invuln, str, inviso, rad, allmap, light-amp)", kPowerUpList, kCutMessage},
      // Left as the port has it: the prompt the quit message is shown in.
      {"verify quit to dos [%s=random exit message]", kQuitPrompt, kQuitPrompt},
  };
  int number = 0;
  for (const char* original : kDoom2QuitMessages) {
    texts.push_back(
        {"DOOM II exit prompt message " + std::to_string(++number), original, kQuitMessage});
  }
  return texts;
}

// One text as the port showed it, and what our drawing is compared with there.
struct PortCapture {
  std::string what;
  gameview::LaidOutText laidOut;
  Frame background;  // the port's frame before the text came
  Frame port;        // and with it
  std::function<std::uint32_t(std::uint8_t)> colour;
};

class PortDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string skip = PortSession::SkipMessage(); !skip.empty()) GTEST_SKIP() << skip;
    // Freedoom's font and palette as tblview and QUILLON take them.
    std::string error;
    std::optional<gameview_files::GameData> data =
        gameview_files::LoadGameData({PortSession::kIwad}, error);
    ASSERT_TRUE(data) << error;
    game = std::move(*data);
  }

  // Our layout of an entry's text as the edited table shows it.
  gameview::LaidOutText LaidOut(const model::EntryTable& edited, const std::string& description) {
    const int n = EntryOf(description);
    const std::optional<model::TextKind> kind =
        model::KindOfText(*model::FindGameVersion(kPatchVersion), n);
    EXPECT_TRUE(kind) << description;
    return gameview::LayOutText(kind.value_or(model::TextKind::kHudMessage),
                                model::ComposedText(edited, n), game.Font());
  }

  // Runs the port on tbldeh's patch and captures the three texts: the quit prompt from the
  // display (the port takes no screenshot while it waits), the HUD messages of two cheats
  // from its screenshots.
  std::vector<PortCapture> CaptureTheTexts() {
    std::string error;
    const std::optional<ExportedPatch> patch = ExportPatch(dir, PatchTexts(), error);
    EXPECT_TRUE(patch) << error;
    if (!patch) return {};
    PortSession port(dir.path(), patch->path);
    EXPECT_EQ(port.Failure(), "");
    const auto failed = [&](const char* step) {
      ADD_FAILURE() << step << ": " << error << "\n" << port.Logs();
      return std::vector<PortCapture>{};
    };
    const std::optional<Frame> level = port.PausedLevel(error);
    if (!level) return failed("the level");
    if (!port.Key("F10")) return failed("F10");
    const std::optional<Frame> prompt = port.DisplayChangedFrom(*level, error);
    if (!prompt) return failed("the quit prompt");
    if (!port.Key("Escape")) return failed("Escape");
    if (!port.DisplayChangedFrom(*prompt, error)) return failed("the prompt gone");

    std::vector<PalettedPng> shots;
    const std::optional<PalettedPng> before = port.Screenshot(error);
    if (!before) return failed("the screenshot before the messages");
    for (const char* cheat : {"iddqd", "idbehold"}) {
      const std::optional<Frame> shown = port.Display(error);
      if (!shown || !port.Type(cheat) || !port.DisplayChangedFrom(*shown, error)) {
        return failed(cheat);
      }
      std::optional<PalettedPng> shot = port.Screenshot(error);
      if (!shot) return failed(cheat);
      // The screenshot's colours are PLAYPAL's, as our drawing takes them.
      int unlike = 0;
      for (std::size_t i = 0; i < game.Palette().colours.size(); ++i) {
        const gameview::Rgb ours = game.Palette().colours[i];
        const gameview::Rgb its{shot->palette[3 * i], shot->palette[3 * i + 1],
                                shot->palette[3 * i + 2]};
        if (ours != its) ++unlike;
      }
      EXPECT_EQ(unlike, 0) << "colours where the screenshot's palette is not PLAYPAL's";
      shots.push_back(std::move(*shot));
    }

    edited = patch->edited;
    const auto index = [](std::uint8_t i) { return std::uint32_t{i}; };
    const auto displayed = [palette = game.Palette()](std::uint8_t i) {
      const gameview::Rgb& rgb = palette.colours[i];
      return DisplayedColour(rgb.red, rgb.green, rgb.blue);
    };
    return {
        {"the HUD message that fits", LaidOut(patch->edited, "degreelessness mode ON"),
         before->frame, shots[0].frame, index},
        {"the HUD message the game cuts",
         LaidOut(patch->edited, "power-up list (invuln, str, inviso, rad, allmap, light-amp)"),
         before->frame, shots[1].frame, index},
        {"the quit prompt", LaidOut(patch->edited, "DOOM II exit prompt message 1"), *level,
         *prompt, displayed},
    };
  }

  support::TempDir dir;
  gameview_files::GameData game;
  model::EntryTable edited;  // the table the patch was exported from
};

TEST_F(PortDrawingTest, OurDrawingOfEachTextIsThePortsPixelForPixel) {
  const std::vector<PortCapture> shown = CaptureTheTexts();
  ASSERT_EQ(shown.size(), 3u);
  // What the cases are made to show, by our layout.
  EXPECT_FALSE(shown[0].laidOut.Cut());
  EXPECT_TRUE(shown[0].laidOut.Missing());
  EXPECT_TRUE(shown[1].laidOut.Cut());
  EXPECT_FALSE(shown[2].laidOut.Cut());
  EXPECT_TRUE(shown[2].laidOut.Missing());
  ASSERT_EQ(shown[2].laidOut.lines.size(), 5u) << "the message's three lines, a blank one and "
                                                  "the prompt's own";
  for (const PortCapture& text : shown) {
    const TextAreaComparison comparison =
        CompareTextArea(text.laidOut, game.Font(), text.background, text.port, text.colour);
    EXPECT_GT(comparison.glyphPixels, 0) << text.what;
    EXPECT_TRUE(comparison.mismatches.empty()) << text.what << ": " << comparison.Report();
  }
}

// tblview lists each of these texts as the layout the port was just matched against lays it
// out: its width, its limit, whether it is cut.
TEST_F(PortDrawingTest, TblviewListsTheTextsAsThePortDrawsThem) {
  const std::vector<PortCapture> shown = CaptureTheTexts();
  ASSERT_EQ(shown.size(), 3u);
  const std::string table = dir.File("edited.etf");
  storage::HeadlessStorageUi ui;
  ASSERT_EQ(storage::SaveTableFile(table, storage::ReplacePolicy::kReplaceSilently, edited, ui),
            storage::StorageOutcome::kSaved);
  const char* descriptions[] = {"degreelessness mode ON",
                                "power-up list (invuln, str, inviso, rad, allmap, light-amp)",
                                "DOOM II exit prompt message 1"};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const int n = EntryOf(descriptions[i]);
    support::ProgramRun run;
    run.program = support::ProjectProgram("tblview");
    run.arguments = {table, "--wad", PortSession::kIwad, "--entry", std::to_string(n), "--list"};
    const support::ProgramResult listed = support::RunProgram(run);
    EXPECT_EQ(listed.exitStatus, shown[i].laidOut.Cut() || shown[i].laidOut.Missing() ? 3 : 0)
        << listed.err;
    const gameview::LaidOutLine& first = shown[i].laidOut.lines.front();
    const std::string start = "vanilla\t" + std::to_string(n) + "\t";
    ASSERT_EQ(listed.out.rfind(start, 0), 0u) << listed.out;
    const std::string line = listed.out.substr(0, listed.out.find('\n'));
    EXPECT_NE(line.find("\t1\t" + std::to_string(first.widthPx) + "\t" +
                        std::to_string(first.limitPx) + "\t"),
              std::string::npos)
        << shown[i].what << ": " << line;
    EXPECT_EQ(line.substr(line.rfind('\t') + 1), gameview::VerdictWord(first.verdict))
        << shown[i].what;
  }
}

// The comparison sees a drawing one pixel off, either way, in each of the texts.
TEST_F(PortDrawingTest, ADrawingOnePixelOffIsAMismatch) {
  const std::vector<PortCapture> shown = CaptureTheTexts();
  ASSERT_EQ(shown.size(), 3u);
  struct Shift {
    int x;
    int y;
  };
  for (const Shift shift : {Shift{1, 0}, Shift{0, 1}}) {
    for (const PortCapture& text : shown) {
      gameview::LaidOutText moved = text.laidOut;
      for (gameview::LaidOutLine& line : moved.lines) {
        line.x += shift.x;
        line.y += shift.y;
      }
      const TextAreaComparison comparison =
          CompareTextArea(moved, game.Font(), text.background, text.port, text.colour);
      EXPECT_FALSE(comparison.mismatches.empty())
          << text.what << " moved by (" << shift.x << ", " << shift.y << ")";
    }
  }
}

}  // namespace
}  // namespace gameview_port
