#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/entry_description.h"
#include "model/game_version.h"
#include "support/file_bytes.h"
#include "support/quillon_tmux.h"

// QUILLON's Windows build in a Windows console: Wine's console shows the console's buffer on
// the terminal it runs in, here a tmux pane, which is read back as on a POSIX terminal. What it
// cannot show (the user's buffer repainted after the switch back, the colour table) is tested
// through the console-call seam in win32_console. make test-windows runs this program, naming
// the folder of the Windows programs and a Wine folder that is ready.
namespace wine_console {
namespace {

using namespace std::string_literals;

std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

class WineQuillon : public support::QuillonTmux {
 protected:
  void SetUp() override {
    windowsBin_ = FromEnvironment("QUILL_WINDOWS_BIN_DIR");
    winePrefix_ = FromEnvironment("QUILL_WINE_PREFIX");
    ASSERT_FALSE(windowsBin_.empty() || winePrefix_.empty())
        << "QUILL_WINDOWS_BIN_DIR and QUILL_WINE_PREFIX name the Windows build; make "
           "test-windows sets them";
    support::QuillonTmux::SetUp();
  }

  // quillon.exe under Wine on the file, from the shell in the working folder; waits for the
  // entry menu (Wine takes a few seconds to start).
  bool StartUnderWine(const std::string& fileName) {
    const std::string line = "cd " + tmux_->dir().path() +
                             " && stty -g > stty.before; WINEPREFIX=" + winePrefix_ +
                             " WINEDEBUG=-all wine " + windowsBin_ + "/quillon.exe " + fileName +
                             "; echo \"QUILLON-EXIT=$?\"; stty -g > stty.after";
    tmux_->SendText(line);
    tmux_->SendKeys({"Enter"});
    const bool shown = tmux_->WaitForText("ENTRY VIEW", 90);
    EXPECT_TRUE(shown) << tmux_->Capture();
    return shown && Expect("FILE: " + fileName);
  }

  // After the editor ended: the shell reports the status and takes commands again, with the
  // terminal's settings and cursor as they were and nothing of the editor left on the pane.
  void ExpectTerminalBack() {
    ASSERT_TRUE(tmux_->WaitForText("QUILLON-EXIT=0", 30)) << tmux_->Capture();
    ASSERT_TRUE(
        tmux_->WaitFor([&](const std::string&) { return !ReadIfThere("stty.after").empty(); }));
    EXPECT_EQ(ReadIfThere("stty.after"), ReadIfThere("stty.before"));
    EXPECT_EQ(tmux_->Format("#{cursor_flag}"), "1");
    const std::string pane = tmux_->Capture();
    EXPECT_EQ(pane.find("ENTRY VIEW"), std::string::npos) << pane;
    EXPECT_EQ(pane.find("Had a problem"), std::string::npos) << pane;
    EXPECT_EQ(pane.find("\u2592"), std::string::npos) << pane;
    tmux_->SendText("echo BACK-AT-THE-$((6*7))-SHELL");
    tmux_->SendKeys({"Enter"});
    EXPECT_TRUE(tmux_->WaitForText("BACK-AT-THE-42-SHELL")) << tmux_->Capture();
  }

  // A file of the working folder, empty while it is not there (yet).
  std::string ReadIfThere(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string windowsBin_;
  std::string winePrefix_;
};

// The cells of the entry menu as the console shows them: code page 437 frames and shading as
// their Unicode glyphs, and the menu's colours as the terminal's colour numbers (the console's
// attribute colours 1 blue, 2 green, 4 red, 9 light blue, 11 light cyan, 14 yellow and 15 white
// are the terminal's 4, 2, 1, 12, 14, 11 and 15).
TEST_F(WineQuillon, TheEntryMenuShowsItsFramesGlyphsAndColoursAndF1ItsHelp) {
  WriteExe("DOOM.EXE", "DOOM 1.9");
  ASSERT_TRUE(StartUnderWine("DOOM.EXE"));
  Expect("LAST ENTRY: 185");
  Expect(model::EntryDescription(model::FindGameVersion(model::kDoom19Name), 0));
  const std::vector<std::vector<support::PaneCell>> screen = ProgramScreen();
  struct Expected {
    const char* what;
    int column, row;
    const char* glyph;
    int foreground, background;
  };
  constexpr int kAny = -2;
  for (const Expected& e : {
           Expected{"version row", 36, 1, "D", 11, 2},
           Expected{"shaded background", 1, 2, "\u2592", 15, 4},
           Expected{"list frame corner", 3, 3, "\u250C", 12, 4},
           Expected{"list frame edge", 3, 4, "\u2502", 12, 4},
           Expected{"list frame bottom", 10, 11, "\u2500", 12, 4},
           Expected{"list title", 36, 3, "E", 11, 4},
           Expected{"selected row", 4, 4, "g", 15, 1},
           Expected{"selected row's blank end", 77, 4, " ", kAny, 1},
           Expected{"other row", 4, 5, "g", 11, 4},
           Expected{"entry value", 4, 14, "B", 11, 4},
           Expected{"file row", 1, 25, "F", 14, 4},
       }) {
    const support::PaneCell& cell = screen[e.row - 1][e.column - 1];
    EXPECT_EQ(cell.text, e.glyph) << e.what;
    if (e.foreground != kAny) {
      EXPECT_EQ(cell.foreground, e.foreground) << e.what;
    }
    EXPECT_EQ(cell.background, e.background) << e.what;
  }
  Keys({"F1"});
  Expect("HELP - ENTRY MENU");
  Expect("ESCAPE - Exit QUILLON");
  Keys({"Escape"});
  ExpectGone("HELP - ENTRY MENU");
  Expect("ENTRY VIEW");
  ExitQuillon();
  ExpectTerminalBack();
}

TEST_F(WineQuillon, AnEditWithCtrlF1AndAnAltDigitsCodeIsSavedIntoTheExecutableWithS) {
  WriteExe("DOOM.EXE", "DOOM 1.9");
  const std::string before = support::ReadFileBytes(File("DOOM.EXE"));
  const model::EntryTable original = ReadExe(File("DOOM.EXE"));
  ASSERT_TRUE(StartUnderWine("DOOM.EXE"));
  Keys({"g"});
  Expect("GOTO ENTRY #");
  Keys({"C-u"});
  Type("12");
  Keys({"Enter"});
  Expect("ENTRY: 12\u2500");
  Keys({"Enter"});
  Expect("ENTRY EDITOR");
  // The console reports Ctrl+F1 as itself: the list of cheat key characters.
  Keys({"C-F1"});
  Expect("CHEAT CODE CHARACTERS");
  Keys({"Escape"});
  ExpectGone("CHEAT CODE CHARACTERS");
  Expect("ENTRY EDITOR");
  // The terminal has no Ctrl+Backspace to send, so the old text goes with one BACKSPACE for each
  // of its characters.
  Keys(std::vector<std::string>(original.texts[12].find('\0'), "BSpace"));
  Type("Under Wine ");
  // Alt with the digits 1, 2, 6 of the top row: character 126.
  Keys({"M-1", "M-2", "M-6"});
  Expect("Under Wine ~");
  Keys({"Enter"});
  Expect("ENTRY VIEW");
  Expect("Under Wine ~");
  Keys({"s"});
  // S clears the change, so leaving asks nothing more.
  ExitQuillon();
  ExpectTerminalBack();

  const std::string after = support::ReadFileBytes(File("DOOM.EXE"));
  ASSERT_EQ(after.size(), before.size());
  const model::EntryTable saved = ReadExe(File("DOOM.EXE"));
  ASSERT_EQ(saved.texts.size(), original.texts.size());
  EXPECT_EQ(saved.texts[12].substr(0, 13), "Under Wine ~\0"s);
  for (std::size_t entry = 0; entry < saved.texts.size(); ++entry) {
    if (entry == 12) continue;
    EXPECT_EQ(saved.texts[entry], original.texts[entry]) << "entry " << entry;
  }
  std::size_t changedBytes = 0;
  for (std::size_t i = 0; i < after.size(); ++i) changedBytes += after[i] != before[i];
  EXPECT_GT(changedBytes, 0u);
  EXPECT_LE(changedBytes, original.texts[12].size());
}

}  // namespace
}  // namespace wine_console
