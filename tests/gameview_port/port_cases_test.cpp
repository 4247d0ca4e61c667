#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "expected_frame.h"
#include "gameview/canvas.h"
#include "gameview/game_font.h"
#include "gameview/palette.h"
#include "gameview/text_layout.h"
#include "gameview_files/wad_files.h"
#include "model/entry_kinds.h"
#include "model/game_targets.h"
#include "model/game_version.h"
#include "port_patch.h"
#include "port_programs.h"
#include "port_session.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "text_area.h"

// The texts each port lays out in its own way, each in the port's own frame against our drawing
// of it for that port: a prompt line too wide for the screen, a finale whose first line is too
// wide, a HUD message with a line break, a finale holding a backquote.
namespace gameview_port {
namespace {

enum class Case { kWidePrompt, kWideFinaleLine, kHudLineBreak, kFinaleBackquote };

// What the port does with the text: draws all of it (ok), draws part of it (cut), or stops (an
// error, a crash), in the verdicts of our layout.
using Behaviour = gameview::Verdict;

struct CaseText {
  Case which;
  const char* name;
  PortText text;
};

// The texts the ports hold (DOOM II's), which the patches' Text blocks are matched against.
constexpr const char* kEndGamePrompt = "are you sure you want to end the game?\n\npress y or n.";
constexpr const char* kMap6Finale =
    "YOU HAVE ENTERED DEEPLY INTO THE INFESTED\n"
    "STARPORT. BUT SOMETHING IS WRONG. THE\n"
    "MONSTERS HAVE BROUGHT THEIR OWN REALITY\n"
    "WITH THEM, AND THE STARPORT'S TECHNOLOGY\n"
    "IS BEING SUBVERTED BY THEIR PRESENCE.\n"
    "\n"
    "AHEAD, YOU SEE AN OUTPOST OF HELL, A\n"
    "FORTIFIED ZONE. IF YOU CAN GET PAST IT,\n"
    "YOU CAN PENETRATE INTO THE HAUNTED HEART\n"
    "OF THE STARBASE AND FIND THE CONTROLLING\n"
    "SWITCH WHICH HOLDS EARTH'S POPULATION\n"
    "HOSTAGE.";

// The prompt is one line 376 px wide in Freedoom's font, wider than the screen, in no more
// bytes than the prompt's slot holds.
const CaseText kCaseTexts[] = {
    {Case::kWidePrompt,
     "WidePrompt",
     {"verify end current game", kEndGamePrompt,
      "WANT TO END THE GAME? TBLDEH MADE MY PROMPT VAST Y/N"}},
    {Case::kWideFinaleLine,
     "WideFinaleLine",
     {"DOOM II LEVEL 6 completion", kMap6Finale,
      "A FIRST LINE THAT TBLDEH MADE FAR TOO WIDE FOR IT\nTHE SECOND LINE\nTHE THIRD LINE"}},
    {Case::kHudLineBreak,
     "HudLineBreak",
     {"degreelessness mode ON", "Degreelessness Mode On", "tbldeh's HUD\nmessage"}},
    {Case::kFinaleBackquote,
     "FinaleBackquote",
     {"DOOM II LEVEL 6 completion", kMap6Finale, "A FINALE WITH A ` IN IT\nAND A SECOND LINE"}},
};

const CaseText& TextOf(Case which) {
  for (const CaseText& text : kCaseTexts) {
    if (text.which == which) return text;
  }
  return kCaseTexts[0];
}

// Each port's own behaviour, as its frame shows it (Debian 12's versions).
struct PortCase {
  const char* target;
  Case which;
  Behaviour behaviour;
};

constexpr PortCase kPortCases[] = {
    {"chocolate", Case::kWidePrompt, Behaviour::kStops},
    {"chocolate", Case::kWideFinaleLine, Behaviour::kCut},
    {"chocolate", Case::kHudLineBreak, Behaviour::kOk},
    {"chocolate", Case::kFinaleBackquote, Behaviour::kStops},
    {"crispy", Case::kWidePrompt, Behaviour::kCut},
    {"crispy", Case::kWideFinaleLine, Behaviour::kOk},
    {"crispy", Case::kHudLineBreak, Behaviour::kOk},
    {"crispy", Case::kFinaleBackquote, Behaviour::kStops},
    {"woof", Case::kWidePrompt, Behaviour::kCut},
    {"woof", Case::kWideFinaleLine, Behaviour::kOk},
    {"woof", Case::kHudLineBreak, Behaviour::kOk},
    {"woof", Case::kFinaleBackquote, Behaviour::kOk},
    {"dsda", Case::kWidePrompt, Behaviour::kCut},
    {"dsda", Case::kWideFinaleLine, Behaviour::kCut},
    {"dsda", Case::kHudLineBreak, Behaviour::kOk},
    {"dsda", Case::kFinaleBackquote, Behaviour::kOk},
};

std::string_view BehaviourName(Behaviour behaviour) {
  return gameview::VerdictWord(behaviour);
}

std::string CaseName(const PortCase& portCase) {
  return std::string(portCase.target) + "_" + TextOf(portCase.which).name;
}

void WritePpm(const std::string& path, const Frame& frame) {
  std::string bytes =
      "P6\n" + std::to_string(frame.width) + " " + std::to_string(frame.height) + "\n255\n";
  for (std::uint32_t pixel : frame.pixels) {
    bytes +=
        {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8), static_cast<char>(pixel)};
  }
  support::WriteFileBytes(path, bytes);
}

bool IsFinale(Case which) {
  return which == Case::kWideFinaleLine || which == Case::kFinaleBackquote;
}

// The finale's flat without the text: a flat tiles the screen in 64 by 64, so each pixel of
// the rows above 72 is the one 128 rows below it, far under the text.
Frame FlatUnderTheText(const Frame& finale) {
  Frame flat = finale;
  constexpr int kTextRows = 72;
  constexpr int kTwoTiles = 128;
  for (int y = 0; y < kTextRows && y + kTwoTiles < finale.height; ++y) {
    for (int x = 0; x < finale.width; ++x) {
      flat.pixels[static_cast<std::size_t>(y * finale.width + x)] = finale.At(x, y + kTwoTiles);
    }
  }
  return flat;
}

struct PortOutcome {
  bool stopped = false;  // the port ended or reported an error
  Frame background;      // its frame before the text came
  Frame shown;           // and with it
};

class PortCasesTest : public ::testing::TestWithParam<PortCase> {
 protected:
  void SetUp() override {
    port = FindPortProgram(GetParam().target);
    ASSERT_NE(port, nullptr);
    if (const std::string skip = PortSession::SkipMessage(*port); !skip.empty()) {
      GTEST_SKIP() << skip;
    }
    std::string error;
    std::vector<std::string> wads = {PortSession::kIwad};
    if (!port->ownWad.empty()) wads.emplace_back(port->ownWad);
    std::optional<gameview_files::GameData> data = gameview_files::LoadGameData(wads, error);
    ASSERT_TRUE(data) << error;
    game = std::move(*data);
  }

  // The target's layout of the case's text: the frame our drawing gives for that port.
  gameview::LaidOutText ExpectedFrame(const PortCase& portCase) {
    const model::GameTarget* target = model::FindGameTarget(portCase.target);
    EXPECT_NE(target, nullptr) << portCase.target;
    const PortText& text = TextOf(portCase.which).text;
    const std::optional<model::TextKind> kind =
        model::KindOfText(*model::FindGameVersion(kPatchVersion), EntryOf(text.description));
    EXPECT_TRUE(kind) << text.description;
    return LayOutFor(target ? *target : model::VanillaTarget(),
                     kind.value_or(model::TextKind::kHudMessage), text.replacement, game.Font());
  }

  // Runs the port on the case's patch and brings the text to the screen.
  std::optional<PortOutcome> Run(const PortCase& portCase, std::string& logs) {
    std::string error;
    const std::optional<ExportedPatch> patch =
        ExportPatch(dir, {TextOf(portCase.which).text}, error, port->bexPatch);
    EXPECT_TRUE(patch) << error;
    if (!patch) return std::nullopt;
    std::vector<std::string> patches = {patch->path};
    if (IsFinale(portCase.which)) patches.push_back(WriteLevelExitPatch(dir));
    PortSession session(dir.path(), *port, patches, IsFinale(portCase.which) ? 6 : 1);
    EXPECT_EQ(session.Failure(), "");
    const auto failed = [&](const char* step) {
      ADD_FAILURE() << step << ": " << error << "\n" << session.Logs();
      return std::optional<PortOutcome>{};
    };
    PortOutcome outcome;
    if (IsFinale(portCase.which)) {
      std::optional<Frame> finale = session.FinaleTypedOut(error);
      if (!finale) return failed("the finale");
      outcome.background = FlatUnderTheText(*finale);
      outcome.shown = std::move(*finale);
    } else {
      std::optional<Frame> level = session.PausedLevel(error);
      if (!level) return failed("the level");
      const bool prompt = portCase.which == Case::kWidePrompt;
      if (!(prompt ? session.Key("F7") : session.Type("iddqd"))) return failed("the keys");
      std::optional<Frame> shown = session.DisplayChangedFrom(*level, error);
      if (!shown) return failed("the text");
      outcome.background = std::move(*level);
      outcome.shown = std::move(*shown);
    }
    // An error the port reports may leave its window (a message box) a moment longer.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    outcome.stopped = !session.Running() || session.LogHolds("Bad V_DrawPatch");
    logs = session.Logs();
    return outcome;
  }

  const PortProgram* port = nullptr;
  support::TempDir dir;
  gameview_files::GameData game;
};

// The verdict our layout gives the text: the worst of its lines'.
Behaviour VerdictOf(const gameview::LaidOutText& text) {
  Behaviour worst = Behaviour::kOk;
  for (const gameview::LaidOutLine& line : text.lines) {
    if (line.verdict == gameview::Verdict::kStops) return Behaviour::kStops;
    if (line.verdict == gameview::Verdict::kCut) worst = Behaviour::kCut;
  }
  return worst;
}

TEST_P(PortCasesTest, ThePortsFrameIsOurDrawingForItPixelForPixel) {
  const PortCase& portCase = GetParam();
  const gameview::LaidOutText expected = ExpectedFrame(portCase);
  EXPECT_EQ(BehaviourName(VerdictOf(expected)), BehaviourName(portCase.behaviour))
      << "our verdict for " << portCase.target << " is not the port's own";
  std::string logs;
  const std::optional<PortOutcome> outcome = Run(portCase, logs);
  ASSERT_TRUE(outcome);
  ASSERT_EQ(outcome->stopped, portCase.behaviour == Behaviour::kStops)
      << "the port's behaviour is not " << BehaviourName(portCase.behaviour) << "\n"
      << logs;
  if (outcome->stopped) return;

  const auto colour = [this, six = port->sixBitColours](std::uint8_t i) {
    const gameview::Rgb& rgb = game.Palette().colours[i];
    return six ? DisplayedColour(rgb.red, rgb.green, rgb.blue)
               : std::uint32_t{rgb.red} << 16 | std::uint32_t{rgb.green} << 8 | rgb.blue;
  };
  const int tolerance = port->sixBitColours ? 0 : kOwnColourTolerance;
  const TextAreaComparison comparison = CompareTextArea(expected, game.Font(), outcome->background,
                                                        outcome->shown, colour, tolerance);
  if (const char* folder = std::getenv("QUILL_PORT_FRAMES")) {
    // For a look at what the port drew: its frame, and where our drawing differs.
    WritePpm(std::string(folder) + "/" + CaseName(portCase) + ".ppm", outcome->shown);
    std::cout << CaseName(portCase) << ": " << comparison.Report();
  }
  EXPECT_GT(comparison.glyphPixels, 0);
  EXPECT_TRUE(comparison.mismatches.empty()) << comparison.Report();
  // The comparison sees a drawing one pixel off, either way.
  for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
    gameview::LaidOutText moved = expected;
    for (gameview::LaidOutLine& line : moved.lines) {
      line.x += dx;
      line.y += dy;
    }
    EXPECT_FALSE(
        CompareTextArea(moved, game.Font(), outcome->background, outcome->shown, colour, tolerance)
            .mismatches.empty())
        << "moved by (" << dx << ", " << dy << ")";
  }
}

std::string TestName(const ::testing::TestParamInfo<PortCase>& info) {
  return CaseName(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryPort, PortCasesTest, ::testing::ValuesIn(kPortCases), TestName);

// The texts are what the cases are made of: the prompt's line is 376 px, wider than the screen.
TEST(PortCaseTexts, ThePromptLineIsWiderThanTheScreen) {
  if (const std::string skip = PortSession::SkipMessage(); !skip.empty()) GTEST_SKIP() << skip;
  std::string error;
  std::optional<gameview_files::GameData> game =
      gameview_files::LoadGameData({PortSession::kIwad}, error);
  ASSERT_TRUE(game) << error;
  const gameview::LaidOutText prompt = gameview::LayOutText(
      model::TextKind::kMenuMessage, TextOf(Case::kWidePrompt).text.replacement, game->Font());
  ASSERT_EQ(prompt.lines.size(), 1u);
  EXPECT_EQ(prompt.lines[0].widthPx, 376);
}

}  // namespace
}  // namespace gameview_port
