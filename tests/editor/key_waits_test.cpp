// How long each screen of the editor lets the keyboard rest when no key comes: screens that
// only react to keys wait for a key alone, the entry editor until its cursor blinks next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "editor/quillon_fixture.h"

namespace editor::test {
namespace {

constexpr double kBlinkHalf = 0.1;

class KeyWaitsTest : public QuillonTest {
 protected:
  double LastWait() const {
    const std::vector<double>& waits = machine.keyboard.Waits();
    return waits.empty() ? std::nan("") : waits.back();
  }
};

// A screen reached from the menu of a loaded table by a key, the title it shows while it
// waits and the key that leaves it (a window that drops a waiting key gets it as an answer).
struct WaitingScreen {
  const char* name;
  std::string keyIn;
  const char* shows;
  std::string keyOut;
  bool dropsAWaitingKey;
};

TEST_F(KeyWaitsTest, ScreensWithoutAnythingTimedWaitForAKeyAlone) {
  LoadExe(WriteExe("DOOM.EXE", "DOOM 1.9"));
  const WaitingScreen screens[] = {
      {"entry menu", "", "ENTRY VIEW", "", false},
      {"help page", kF1, "HELP - ENTRY MENU", "x", true},
      {"exit question", kEscape, "EXIT QUILLON? (Y/N)", "n", true},
      {"file browser", kF5, "LOAD FROM ENTRY TABLE", kEscape, false},
  };
  int looked = 0;
  for (const WaitingScreen& screen : screens) {
    if (!screen.keyIn.empty()) Key(screen.keyIn);
    Then([&, name = screen.name, shows = screen.shows] {
      ++looked;
      EXPECT_TRUE(Showing(shows)) << name;
      EXPECT_EQ(LastWait(), platform::Keyboard::kNoDeadline) << name;
    });
    if (screen.dropsAWaitingKey) {
      Answer(screen.keyOut);
    } else if (!screen.keyOut.empty()) {
      Key(screen.keyOut);
    }
  }
  ConfirmExit();
  RunMenu();
  EXPECT_EQ(looked, 4);
  EXPECT_TRUE(machine.keyboard.ScriptDone());
}

// Resting longer than a blink half would freeze the cursor; resting in short slices would wake
// the processor for nothing.
TEST_F(KeyWaitsTest, TheEntryEditorRestsUntilItsCursorBlinksNext) {
  LoadExe(WriteExe("DOOM.EXE", "DOOM 1.9"));
  std::size_t firstWait = 0;
  Key(kEnter);
  Then([&] {
    EXPECT_TRUE(Showing("ENTRY EDITOR"));
    firstWait = machine.keyboard.Waits().size() - 1;
  });
  machine.keyboard.Idle(60);
  std::vector<double> editorWaits;
  Then([&] {
    const std::vector<double>& waits = machine.keyboard.Waits();
    editorWaits.assign(waits.begin() + static_cast<long>(firstWait), waits.end());
  });
  Key(kEscape);
  ConfirmExit();
  RunMenu();
  ASSERT_GT(editorWaits.size(), 10u);
  double longest = 0;
  for (double wait : editorWaits) {
    EXPECT_GE(wait, 0);
    EXPECT_LE(wait, kBlinkHalf + 1e-9);
    longest = std::max(longest, wait);
  }
  EXPECT_GT(longest, kBlinkHalf * 0.6) << "the rests are cut into short slices";
}

}  // namespace
}  // namespace editor::test
