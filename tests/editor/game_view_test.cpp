// QUILLON with a WAD: the one beside a loaded executable, the one W chooses, and the entry
// editor's measure of the line under the cursor in the WAD's font.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/quillon_fixture.h"
#include "editor/quillon_start.h"
#include "gameview/game_font.h"
#include "gameview/wad.h"
#include "model/entry_description.h"
#include "model/game_version.h"
#include "platform/text_colours.h"
#include "platform/text_screen.h"
#include "screen/text_rules.h"
#include "support/file_bytes.h"
#include "support/wad_builder.h"

namespace editor::test {
namespace {

constexpr int kGlyphHeight = 7;
constexpr unsigned char kMissing = '#';  // the one character of '!' to '_' the WAD lacks
constexpr int kNoteRow = 23;             // the entry editor's bottom frame
constexpr int kBoxLeft = 4, kBoxTop = 14;

std::string GlyphName(int c) {
  std::string digits = std::to_string(c);
  while (digits.size() < 3) digits.insert(digits.begin(), '0');
  return "STCFN" + digits;
}

// An IWAD whose font has a glyph 8 px wide for every character of '!' to '_' but '#', and
// palette 0; `damage` may spoil its bytes.
std::string FontWad(const std::string& glyphBytes = support::SolidPictureBytes(8, kGlyphHeight, 4),
                    bool badDirectory = false) {
  support::WadBuilder wad;
  wad.Lump("PLAYPAL", std::string(768, '\x10'));
  for (int c = gameview::GameFont::kFirst; c <= gameview::GameFont::kLast; ++c) {
    if (c == kMissing) continue;
    wad.Lump(GlyphName(c), c == 'A' ? glyphBytes : support::SolidPictureBytes(8, kGlyphHeight, 4));
  }
  std::string bytes = wad.Bytes();
  if (badDirectory) support::PutInt32(bytes, wad.DirectoryEntry(1) + 4, 1 << 30);  // STCFN033
  return bytes;
}

gameview::GameFont FontOf(const std::string& wadBytes) {
  gameview::WadError error;
  std::optional<gameview::Wad> wad = gameview::ReadWad(wadBytes, error);
  EXPECT_TRUE(wad.has_value()) << error.text;
  gameview::WadStack wads;
  wads.Add(std::move(*wad));
  std::string problem;
  std::optional<gameview::GameFont> font = gameview::LoadGameFont(wads, problem);
  EXPECT_TRUE(font.has_value()) << problem;
  return font ? *font : gameview::GameFont();
}

int EntryDescribed(std::string_view description) {
  const model::GameVersion& version = *model::FindGameVersion(model::kDoom19Name);
  for (int n = 0; n <= version.lastEntry; ++n) {
    if (model::EntryDescription(version, n) == description) return n;
  }
  ADD_FAILURE() << "no entry " << description;
  return 0;
}

class GameViewTest : public QuillonTest {
 protected:
  // An executable in its own folder of the test directory, with the named files beside it.
  std::string ExeWith(const std::string& folder, const std::vector<std::string>& wadNames,
                      const std::string& wadBytes = FontWad()) {
    std::filesystem::create_directories(dir.File(folder));
    const std::string exe = WriteExe(folder + "/GAME.EXE", "DOOM 1.9");
    for (const std::string& name : wadNames) {
      support::WriteFileBytes(dir.File(folder + "/" + name), wadBytes);
    }
    return exe;
  }
  // F3 on the only executable of the folder.
  void LoadWithF3(const std::string& folder) {
    state.loadSavePath = dir.File(folder) + "/";
    Key(kF3);
    Key(kEnter);
  }
  // No table and no WAD, as at start-up.
  void Reset() {
    state.table = model::EntryTable{};
    state.gameFont.reset();
    state.wadFile.clear();
  }
  // The WAD named on the status rows, "" when none is.
  std::string WadShown() const {
    const std::string row = Row(1);
    const std::size_t at = row.find("WAD: ");
    if (at == std::string::npos) return "";
    std::string name = row.substr(at + 5);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
  }
  // The bottom frame of the entry editor between its corners.
  std::string Frame() const { return Row(kNoteRow, 4, 77); }
  int ForegroundAt(int column, int row) const {
    return platform::PartsOf(machine.screen.At(column, row).attribute).foreground;
  }
  // The colour of the note on the frame: of its first character.
  int NoteForeground() const {
    const std::size_t at = Frame().find_first_not_of(Row(kNoteRow, 4, 4));
    return at == std::string::npos ? -1 : ForegroundAt(4 + static_cast<int>(at), kNoteRow);
  }
};

TEST_F(GameViewTest, TheIwadBesideALoadedExecutableIsUsedInAnyCaseAndNamed) {
  struct Case {
    const char* folder;
    std::vector<std::string> files;
    std::string used;
  };
  const std::vector<Case> cases = {
      {"lower", {"doom2.wad"}, "doom2.wad"},
      {"mixed", {"DooMu.Wad"}, "DooMu.Wad"},
      {"first", {"DOOMU.WAD", "doom.wad", "DOOM2.WAD"}, "doom.wad"},
      {"other", {"OTHER.WAD", "DOOM.WAD.BAK"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    Reset();
    ExeWith(c.folder, c.files);
    LoadWithF3(c.folder);
    Then([this, &c] {
      EXPECT_EQ(WadShown(), c.used);
      // The version text keeps its place in the middle of the row.
      const int column = screen::TitleColumn(1, 80, "DOOM 1.9");
      EXPECT_EQ(Row(1, column, column + 7), "DOOM 1.9");
      EXPECT_EQ(state.gameFont.has_value(), !c.used.empty());
    });
    ConfirmExit();
    RunMenu();
    const std::string expected = c.used.empty() ? "" : dir.File(c.folder + ("/" + c.used));
    EXPECT_EQ(state.wadFile, expected);
  }
}

TEST_F(GameViewTest, TheIwadBesideAnExecutableNamedOnTheCommandLineIsUsed) {
  const std::string exe = ExeWith("game", {"Doom2.wad"});
  Then([this] { EXPECT_EQ(WadShown(), "Doom2.wad"); });
  ConfirmExit();
  Answer("x");  // the exit panel
  RunQuillon(state, {exe});
  EXPECT_TRUE(state.gameFont.has_value());
}

TEST_F(GameViewTest, WChoosesAnotherWadInTheBrowser) {
  ExeWith("game", {"DOOM.WAD"});
  LoadWithF3("game");
  std::filesystem::create_directories(dir.File("mods"));
  support::WriteFileBytes(dir.File("mods/mine.wad"), FontWad());
  support::WriteFileBytes(dir.File("mods/readme.txt"), "not a wad");
  Then([this] {
    EXPECT_EQ(WadShown(), "DOOM.WAD");
    state.loadSavePath = dir.File("mods") + "/";
  });
  Key("w");
  Then([this] {
    EXPECT_TRUE(Showing("USE WAD"));
    EXPECT_EQ(Row(3, 12, 32).substr(0, 8), "mine.wad");
    EXPECT_EQ(Row(4, 12, 32), std::string(21, ' '));  // the mask shows WADs alone
  });
  Key(kEnter);
  Then([this] { EXPECT_EQ(WadShown(), "mine.wad"); });
  // ESCAPE in the browser keeps the WAD in use.
  Key("W");
  Key(kEscape);
  Then([this] { EXPECT_EQ(WadShown(), "mine.wad"); });
  ConfirmExit();
  RunMenu();
  EXPECT_EQ(state.wadFile, dir.File("mods/mine.wad"));
}

TEST_F(GameViewTest, ADamagedWadIsNamedWithItsLumpAndTheEditorGoesOnWithoutOne) {
  struct Case {
    const char* folder;
    std::string bytes;
    const char* named;
  };
  const std::vector<Case> cases = {
      {"directory", FontWad(support::SolidPictureBytes(8, kGlyphHeight, 4), true), "STCFN033"},
      {"glyph", FontWad("no picture"), "STCFN065"},
      {"no wad", "PWAD", "DOOM.WAD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    Reset();
    state.gameFont = FontOf(FontWad());  // a WAD in use before is not kept
    state.wadFile = "before.wad";
    ExeWith(c.folder, {"DOOM.WAD"}, c.bytes);
    LoadWithF3(c.folder);
    Then([this, &c] { EXPECT_TRUE(Showing(c.named)) << Row(10) << Row(11) << Row(12); });
    Answer(kEnter);
    Then([this] { EXPECT_EQ(WadShown(), ""); });
    // The editor shows no measure.
    Key(kEnter);
    Then([this] { EXPECT_EQ(Frame(), std::string(74, '\xC4')); });
    Key(kEscape);
    ConfirmExit();
    RunMenu();
    EXPECT_FALSE(state.gameFont.has_value());
    EXPECT_EQ(state.wadFile, "");
    EXPECT_TRUE(machine.keyboard.ScriptDone());
  }
}

TEST_F(GameViewTest, WKeepsTheWadInUseWhenTheChosenOneIsDamaged) {
  ExeWith("game", {"DOOM.WAD"});
  LoadWithF3("game");
  std::filesystem::create_directories(dir.File("mods"));
  support::WriteFileBytes(dir.File("mods/BAD.WAD"), FontWad("no picture"));
  Then([this] { state.loadSavePath = dir.File("mods") + "/"; });
  Key("w");
  Key(kEnter);
  Then([this] { EXPECT_TRUE(Showing("BAD.WAD: ")) << Row(10); });
  Answer(kEnter);
  Then([this] { EXPECT_EQ(WadShown(), "DOOM.WAD"); });
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(state.gameFont.has_value());
}

// The entry editor on a DOOM 1.9 table with the WAD's font: glyphs 8 px wide, '#' missing.
class GameViewEditorTest : public GameViewTest {
 protected:
  void SetUp() override {
    MakeDoom19ShapedTable();
    state.gameFont = FontOf(FontWad());
    state.wadFile = dir.File("DOOM.WAD");
  }
  // Opens entry number holding text, types keys and checks the screen, then leaves.
  void Edit(int number, const std::string& text, const std::vector<std::string>& keys,
            std::function<void()> check) {
    state.table.texts[static_cast<std::size_t>(number)] = Stored(text, 200);
    Goto(std::to_string(number));
    Key(kEnter);
    TypeAll(keys);
    Then(std::move(check));
    Key(kEscape);
    ConfirmExit();
    RunMenu();
  }
};

TEST_F(GameViewEditorTest, TheLineUnderTheCursorIsMeasuredAgainstItsLimit) {
  const std::string fits = std::string(40, 'A');  // 320 px: the last glyph ends at x = 320
  const std::string cut = std::string(41, 'A');
  const int saved = EntryDescribed("game saved");
  const int finale = EntryDescribed("DOOM episode 1 completion");
  const int prompt = EntryDescribed("verify quit to dos [%s=random exit message]");
  const int quitMessage = EntryDescribed("DOOM exit prompt message 1");
  struct Case {
    const char* name;
    int entry;
    std::string text;
    std::vector<std::string> keys;
    std::string note;
    bool warned;
  };
  const std::vector<Case> cases = {
      {"a HUD message that fits", saved, "ab c", {}, " 28/320 px ", false},
      {"a HUD message of the whole width", saved, fits, {}, " 320/320 px ", false},
      {"a HUD message one glyph too wide", saved, cut, {}, " 328/320 px ", true},
      {"typing makes it fit", saved, cut, {kBackspace}, " 320/320 px ", false},
      {"a HUD message is one line", saved, "AB\nC", {}, " 28/320 px ", false},
      {"the finale line the cursor ends", finale, "AB\n" + fits, {}, " 320/310 px ", true},
      {"the finale line above it", finale, "AB\n" + fits, {kHome, kRight}, " 16/310 px ", false},
      {"the quit prompt's own line", prompt, "%s\n\nYES?", {}, " 32/320 px ", false},
      {"a quit message in the prompt", quitMessage, "ABC", {}, " 24/320 px ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.table.texts[static_cast<std::size_t>(prompt)] = Stored("%s\n\n(Y)", 40);
    Edit(c.entry, c.text, c.keys, [this, &c] {
      EXPECT_NE(Frame().find(c.note), std::string::npos) << Frame();
      // It ends one frame cell before the corner.
      EXPECT_EQ(Frame().substr(74 - 1 - c.note.size(), c.note.size()), c.note);
      EXPECT_EQ(NoteForeground(), c.warned ? platform::kLightRed : platform::kYellow);
    });
  }
}

TEST_F(GameViewEditorTest, CharactersTheFontLacksAreWarned) {
  const int saved = EntryDescribed("game saved");
  Edit(saved, "a#b {", {}, [this] {
    const std::vector<int> expected = {platform::kYellow, platform::kLightRed, platform::kYellow,
                                       platform::kYellow, platform::kLightRed};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(ForegroundAt(kBoxLeft + i, kBoxTop), expected[static_cast<std::size_t>(i)]) << i;
    }
  });
}

// Without a WAD, and for an entry the game never draws, the editor is as it always was.
TEST_F(GameViewEditorTest, NothingIsMarkedWithoutAWadNorForACheat) {
  const int saved = EntryDescribed("game saved");
  struct Case {
    const char* name;
    bool wad;
    int entry;
  };
  const std::vector<Case> cases = {
      {"no WAD", false, saved},
      {"a cheat", true, 170},
      {"the paste buffer", true, 185},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.wad) {
      state.gameFont.reset();
      state.wadFile.clear();
    }
    Edit(c.entry, "A#B", {}, [this] {
      EXPECT_EQ(Frame(), std::string(74, '\xC4'));
      for (int i = 0; i < 3; ++i) EXPECT_EQ(ForegroundAt(kBoxLeft + i, kBoxTop), platform::kYellow);
    });
  }
}

}  // namespace
}  // namespace editor::test
