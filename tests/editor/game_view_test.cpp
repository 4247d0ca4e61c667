// QUILLON with a WAD: the one beside a loaded executable, the one W chooses, and the entry
// editor's measure of the line under the cursor in the WAD's font as the target T chooses
// draws it; and the room of the entry on the editor's frame, with or without a WAD.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/entry_values.h"
#include "editor/quillon_fixture.h"
#include "editor/quillon_start.h"
#include "gameview/game_font.h"
#include "gameview/wad.h"
#include "model/entry_description.h"
#include "model/entry_store.h"
#include "model/game_targets.h"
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
  // The note from one cell after the frame's left corner ("" when there is none), and the note
  // ending one cell before its right corner: the cells up to or from the next frame cell.
  std::string StartNote() const {
    const std::string frame = Frame();
    if (frame[0] != kLine) return "<on the corner's cell>";
    return frame.substr(1, frame.find(kLine, 1) - 1);
  }
  std::string EndNote() const {
    const std::string frame = Frame();
    if (frame.back() != kLine) return "<on the corner's cell>";
    const std::size_t last = frame.size() - 2;
    const std::size_t before = frame.find_last_of(kLine, last);
    return frame.substr(before + 1, last - before);
  }
  // The colour of each note: of its first character; -1 without a note.
  int StartNoteForeground() const {
    return StartNote().empty() ? -1 : ForegroundAt(kFrameLeft + 1, kNoteRow);
  }
  int EndNoteForeground() const {
    const int width = static_cast<int>(EndNote().size());
    return width == 0 ? -1 : ForegroundAt(kFrameRight - width, kNoteRow);
  }

  static constexpr char kLine = '\xC4';                   // the frame's horizontal line
  static constexpr int kFrameLeft = 4, kFrameRight = 77;  // the frame's cells between its corners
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
    // The editor shows no measure, only the room of entry 0.
    Key(kEnter);
    Then([this] {
      EXPECT_EQ(EndNote(), "");
      const std::size_t used = SplitEntry(state.table, 0).visibleText.size();
      EXPECT_EQ(StartNote(), " " + std::to_string(used) + "/" +
                                 std::to_string(model::EntryRoom(state.table, 0)) + " B ");
    });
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
      {"a HUD message that fits", saved, "ab c", {}, " vanilla 28/320 px ", false},
      {"a HUD message of the whole width", saved, fits, {}, " vanilla 320/320 px ", false},
      {"a HUD message one glyph too wide", saved, cut, {}, " vanilla 328/320 px cut ", true},
      {"typing makes it fit", saved, cut, {kBackspace}, " vanilla 320/320 px ", false},
      {"a HUD message is one line", saved, "AB\nC", {}, " vanilla 28/320 px ", false},
      {"the finale line the cursor ends",
       finale,
       "AB\n" + fits,
       {},
       " vanilla 320/310 px cut ",
       true},
      {"the finale line above it",
       finale,
       "AB\n" + fits,
       {kHome, kRight},
       " vanilla 16/310 px ",
       false},
      {"the quit prompt's own line", prompt, "%s\n\nYES?", {}, " vanilla 32/320 px ", false},
      {"a quit message in the prompt", quitMessage, "ABC", {}, " vanilla 24/320 px ", false},
      // Centred, it starts left of the screen: the game stops with "Bad V_DrawPatch".
      {"a prompt line wider than the screen",
       quitMessage,
       cut,
       {},
       " vanilla 328/320 px stops ",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.table.texts[static_cast<std::size_t>(prompt)] = Stored("%s\n\n(Y)", 40);
    Edit(c.entry, c.text, c.keys, [this, &c] {
      EXPECT_EQ(EndNote(), c.note) << Frame();
      EXPECT_EQ(EndNoteForeground(), c.warned ? platform::kLightRed : platform::kYellow);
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

// The room shows with or without a WAD: a message's bytes, a cheat's keys, as they are typed.
// The game's measure needs a WAD and an entry the game draws; the paste buffer, no entry of
// the game, shows nothing at all.
TEST_F(GameViewEditorTest, TheRoomShowsWithOrWithoutAWadTheMeasureOnlyWithOne) {
  const int saved = EntryDescribed("game saved");
  constexpr int kCheat = 170;
  struct Case {
    const char* name;
    bool wad;
    int entry;
    std::string stored;
    std::vector<std::string> keys;
    std::string startNote;
    std::string endNote;
  };
  const std::vector<Case> cases = {
      {"a message with a WAD",
       true,
       saved,
       Stored("A#B", 19),
       {},
       " 3/19 B ",
       " vanilla 20/320 px "},
      {"a message without one", false, saved, Stored("A#B", 19), {"c", "d"}, " 5/19 B ", ""},
      {"a message filled", false, saved, Stored("A#B", 5), {"c", "d", "e"}, " 5/5 B ", ""},
      {"an empty message", false, saved, Stored("", 8), {}, " 0/8 B ", ""},
      // The cheat's tail (255) takes no room of its keys.
      {"a cheat with a WAD", true, kCheat, Stored("IDDQD\xFF", 6), {}, " 5/5 keys ", ""},
      {"a cheat without one",
       false,
       kCheat,
       Stored("IDDQD\xFF", 6),
       {kBackspace},
       " 4/5 keys ",
       ""},
      {"a cheat with a parameter",
       false,
       kCheat,
       Stored(std::string("IDCLEV\x01\0\0\xFF", 10), 12),
       {},
       " 6/8 keys ",
       ""},
      {"the paste buffer", true, 185, "A#B", {}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.wad) {
      state.gameFont = FontOf(FontWad());
    } else {
      state.gameFont.reset();
    }
    state.table.texts[static_cast<std::size_t>(c.entry)] = c.stored;
    Goto(std::to_string(c.entry));
    Key(kEnter);
    TypeAll(c.keys);
    Then([this, &c, saved] {
      EXPECT_EQ(StartNote(), c.startNote) << Frame();
      EXPECT_EQ(EndNote(), c.endNote) << Frame();
      if (!c.startNote.empty()) {
        EXPECT_EQ(StartNoteForeground(), platform::kYellow);
      }
      // Only a WAD's font warns of a character: never a cheat's, never without one.
      const bool fontWarns = c.wad && c.entry == saved;
      EXPECT_EQ(ForegroundAt(kBoxLeft + 1, kBoxTop),
                fontWarns ? platform::kLightRed : platform::kYellow);
    });
    Key(kEscape);
    ConfirmExit();
    RunMenu();
  }
}

// T steps through every target and back to the DOS game's; row 1 names a port at its left end
// (the DOS game leaves the row as it always was), and the entry editor judges the text as that
// target draws it. In the editor T is a character like any other.
TEST_F(GameViewEditorTest, TCyclesThroughTheTargetsAndTheEditorJudgesForTheOneInUse) {
  const int saved = EntryDescribed("game saved");
  state.table.texts[static_cast<std::size_t>(saved)] = Stored("AB", 19);
  Goto(std::to_string(saved));
  const int versionColumn = screen::TitleColumn(1, 80, state.table.version.Text());
  auto expectTarget = [this, versionColumn](const model::GameTarget& target) {
    EXPECT_EQ(state.target, &target);
    const std::string label = Row(1, 1, versionColumn - 1);
    const bool vanilla = &target == &model::VanillaTarget();
    std::string expected = vanilla ? "" : " PORT: " + std::string(target.name);
    expected.resize(static_cast<std::size_t>(versionColumn - 1), ' ');
    EXPECT_EQ(label, expected);
  };
  Then([&] { expectTarget(model::VanillaTarget()); });
  for (std::size_t step = 1; step <= model::kGameTargets.size(); ++step) {
    const model::GameTarget* target = &model::kGameTargets[step % model::kGameTargets.size()];
    Key(step % 2 == 0 ? "t" : "T");
    Then([&expectTarget, target] {
      SCOPED_TRACE(target->name);
      expectTarget(*target);
    });
    Key(kEnter);
    Text("t");
    Then([this, target] {
      SCOPED_TRACE(target->name);
      EXPECT_EQ(Row(kBoxTop, kBoxLeft, kBoxLeft + 2), "ABt");
      EXPECT_EQ(EndNote(), " " + std::string(target->name) + " 24/320 px ");
      EXPECT_EQ(StartNote(), " 3/19 B ");
    });
    Key(kEscape);
  }
  ConfirmExit();
  RunMenu();
  EXPECT_EQ(state.target, &model::VanillaTarget());
}

// The widest notes: the longest target name, a width of four digits with the verdict that the
// game stops, and the room of the longest entry any version has; both whole, apart, and the
// frame's corners kept.
TEST_F(GameViewEditorTest, TheWidestNotesFitTheFrameTogether) {
  const int prompt = EntryDescribed("verify quit to dos [%s=random exit message]");
  const int quitMessage = EntryDescribed("DOOM exit prompt message 1");
  state.table.texts[static_cast<std::size_t>(prompt)] = Stored("%s\n\n(Y)", 40);
  const model::GameTarget* longest = &model::VanillaTarget();
  for (const model::GameTarget& target : model::kGameTargets) {
    if (target.name.size() > longest->name.size()) longest = &target;
  }
  state.target = longest;
  constexpr std::size_t kLongestEntry = 619;
  state.table.texts[static_cast<std::size_t>(quitMessage)] =
      Stored(std::string(kLongestEntry, 'A'), kLongestEntry);
  Goto(std::to_string(quitMessage));
  Key(kEnter);
  Then([this, longest] {
    const std::string endNote = " " + std::string(longest->name) + " 4952/320 px stops ";
    EXPECT_EQ(StartNote(), " 619/619 B ");
    EXPECT_EQ(EndNote(), endNote);
    const std::string frame = Frame();
    EXPECT_EQ(frame.substr(12, 74 - 12 - 1 - endNote.size()).find_first_not_of(kLine),
              std::string::npos)
        << frame;
    EXPECT_EQ(Row(kNoteRow, 3, 3), "\xC0");
    EXPECT_EQ(Row(kNoteRow, 78, 78), "\xD9");
    EXPECT_EQ(EndNoteForeground(), platform::kLightRed);
  });
  Key(kEscape);
  ConfirmExit();
  RunMenu();
}

}  // namespace
}  // namespace editor::test
