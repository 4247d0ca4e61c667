/*
 * Runs the dialog boxes on a simulated machine and checks what they draw, which keys they take and
 * what they leave behind. A dialog blocks until its keys come, so each test queues the keyboard
 * script before the call; a callback placed in the script looks at the screen while the box is
 * still open. Screenshots taken before and after show whether the box put back what it covered. A
 * key already waiting when a dialog opens is dropped, which is why many scripts hold one key more
 * than seems needed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "screen_fixture.h"
#include "storage_screen/storage_dialogs.h"

namespace screen::testing {
namespace {

// The pattern repeats every 25 letters, which divides none of the row widths 70, 37 and 33, so
// neighbouring rows start on different letters and a wrong wrap shows. At width 70 the second row
// starts at index 70, and 70 % 25 = 20 gives 'u'.
std::string Cycle(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text.push_back(static_cast<char>('a' + i % 25));
  return text;
}

TEST(MessageBox, ShowsTheFirst420CharactersSoundsTheToneWaitsAndRestores) {
  ScreenFixture f;
  f.machine.screen.PlaceCursor(12, 20);
  const Screenshot before = f.Shot();
  // 420 characters fill the text area exactly: six rows of 70, on columns 6 to 75.
  const std::string shown = Cycle(420);
  bool looked = false;
  // Queued ahead of the key that closes the box, so it runs while the box is up; the flag proves
  // that it ran at all.
  f.machine.keyboard.Then([&] {
    looked = true;
    const platform::TextScreen& screen = f.machine.screen;
    EXPECT_EQ(screen.At(2, 8), (Cell{218, MakeAttribute(12, 4)}));
    EXPECT_EQ(screen.At(79, 17), (Cell{217, MakeAttribute(12, 4)}));
    EXPECT_EQ(f.machine.RowText(8, 35, 46), "\xC4LOAD ERROR\xC4");
    EXPECT_TRUE(f.AllAttributes(36, 8, 45, 8, MakeAttribute(30, 4)));  // blinking yellow
    EXPECT_EQ(f.machine.RowText(9, 3, 78), std::string(76, ' '));
    // Row r holds characters 70r to 70r + 69, so screen row 12 starts with character 140, a 'p'.
    // The three columns on either side stay blank.
    for (int r = 0; r < 6; ++r) {
      EXPECT_EQ(f.machine.RowText(10 + r, 3, 5), "   ");
      EXPECT_EQ(f.machine.RowText(10 + r, 6, 75), shown.substr(70 * r, 70)) << "row " << 10 + r;
      EXPECT_EQ(f.machine.RowText(10 + r, 76, 78), "   ");
    }
    EXPECT_TRUE(f.AllAttributes(6, 10, 75, 15, MakeAttribute(14, 4)));
    EXPECT_EQ(f.machine.RowText(16, 3, 78), std::string(76, ' '));
    const std::vector<std::pair<int, double>> tone = {{900, 0.2}};
    EXPECT_EQ(f.machine.speaker.tones, tone) << "the tone sounds before the wait";
  });
  // With no key waiting when the box opens there is nothing to drop, so the single "x" ends the
  // wait.
  f.machine.keyboard.Idle(1);
  f.machine.keyboard.Type("x");
  // The 80 extra marks lie past the limit; one that got through would spoil the blank row 16
  // checked above.
  f.dialogs.MessageBox("LOAD ERROR", shown + std::string(80, '#'));
  EXPECT_TRUE(looked);
  EXPECT_TRUE(f.machine.keyboard.ScriptDone());
  EXPECT_EQ(f.Shot(), before);
  EXPECT_EQ(f.machine.screen.CursorColumn(), 12);
  EXPECT_EQ(f.machine.screen.CursorRow(), 20);
}

TEST(MessageBox, TblpatchPrintsEachSemicolonPartOnItsOwnRow) {
  ScreenFixture f(DialogSettings::Tblpatch());
  const std::vector<std::string> lines = {
      "Syntax: TBLPATCH filename1 filename2 /options...",
      "filename1 = Quillon entry table file",
      "filename2 = Doom exe",
      "/q = Operate quietly: no status messages (error messages still show)",
      "/? = what you see right now",
  };
  std::string text;
  // The separator goes between parts and not after the last one: five parts take rows 10 to 14,
  // and row 15 must stay blank.
  for (const std::string& line : lines) text += (text.empty() ? "" : ";") + line;
  f.machine.keyboard.Then([&] {
    // Each line must be at most 70 characters long, because 70 - size() is unsigned and would wrap
    // to a huge padding length.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(f.machine.RowText(10 + static_cast<int>(i), 6, 75),
                lines[i] + std::string(70 - lines[i].size(), ' '));
    }
    EXPECT_EQ(f.machine.RowText(15, 6, 75), std::string(70, ' '));
    EXPECT_EQ(f.machine.RowText(8, 38, 42), "HELP!");
  });
  f.machine.keyboard.Idle(1);
  f.machine.keyboard.Type("x");
  f.dialogs.MessageBox("HELP!", text);
  EXPECT_TRUE(f.machine.keyboard.ScriptDone());
}

TEST(MessageBox, TblpatchSkipsCodesOutside32To126InsteadOfShowingGlyphs) {
  ScreenFixture f(DialogSettings::Tblpatch());
  // Columns 7 and 9 belong to the two skipped codes: they keep the window's blank, and the letters
  // after them do not move up.
  f.machine.keyboard.Then([&] { EXPECT_EQ(f.machine.RowText(10, 6, 10), "a b c"); });
  f.machine.keyboard.Idle(1);
  f.machine.keyboard.Type("x");
  // The literal is split because "\x01b" would read the b as another hex digit. The same holds for
  // the c after \xFF.
  f.dialogs.MessageBox("SAVE ERROR", std::string("a\x01"
                                                 "b\xFF"
                                                 "c",
                                                 5));
}

// Saves one screen into all seven slots, puts another up and runs a message box and a busy
// box: every slot but the boxes' own still gives back the first screen.
void ExpectBoxesUseOnlyTheirSlots(DialogSettings settings) {
  ScreenFixture f(settings);
  const Screenshot first = f.Shot();
  for (int slot = 0; slot < 7; ++slot) f.drawing.SaveRegion(slot, 1, 1, 80, 25);
  // The screen must differ from the saved one before the boxes run, or a slot they overwrote could
  // still look right.
  f.FillPattern(11);
  // The message box drops the first key and closes on the second.
  f.machine.keyboard.Type("a");
  f.machine.keyboard.Type("b");
  f.dialogs.MessageBox("LOAD ERROR", "text");
  f.dialogs.ShowBusy("SAVING TO EXE...");
  f.dialogs.HideBusy();
  for (int slot = 0; slot < 7; ++slot) {
    // The boxes saved the second screen's cells in these two slots, so they no longer hold the
    // first screen.
    if (slot == settings.messageSlot || slot == settings.busySlot) continue;
    f.drawing.RestoreRegion(slot, 1, 1, 80, 25);
    EXPECT_EQ(f.Shot(), first) << "slot " << slot;
  }
}

TEST(BoxSlots, QuillonUsesSlotsTwoAndFive) {
  ExpectBoxesUseOnlyTheirSlots(DialogSettings::Quillon());
}

TEST(BoxSlots, TblpatchUsesSlotsOneAndZero) {
  ExpectBoxesUseOnlyTheirSlots(DialogSettings::Tblpatch());
}

TEST(BusyBox, DrawsWithoutWaitingAndEitherOrderWithAMessageRestoresTheScreen) {
  for (DialogSettings settings : {DialogSettings::Quillon(), DialogSettings::Tblpatch()}) {
    // When the message comes before the hiding, it opens on top of the busy box and must put that
    // box back, and HideBusy then uncovers the original screen. This needs separate slots for the
    // two boxes.
    for (bool hideFirst : {true, false}) {
      ScreenFixture f(settings);
      f.machine.screen.PlaceCursor(3, 4);
      const Screenshot before = f.Shot();
      f.dialogs.ShowBusy("LOADING FROM EXE...");
      EXPECT_EQ(f.machine.keyboard.Polls(), 0) << "the busy box does not read the keyboard";
      EXPECT_EQ(f.machine.screen.At(20, 12), (Cell{218, MakeAttribute(14, 2)}));
      EXPECT_EQ(f.machine.screen.At(60, 17), (Cell{217, MakeAttribute(14, 2)}));
      EXPECT_EQ(f.machine.RowText(14, 22, 58), "LOADING FROM EXE..." + std::string(18, ' '));
      // The text has 19 characters, so from column 22 it ends at column 40; its colour stops there
      // and the window's own begins at 41.
      EXPECT_TRUE(f.AllAttributes(22, 14, 40, 14, MakeAttribute(15, 2)));
      EXPECT_TRUE(f.AllAttributes(41, 14, 58, 15, MakeAttribute(14, 2))) << "the window's fill";
      f.machine.keyboard.Type("a");
      f.machine.keyboard.Type("b");
      if (hideFirst) f.dialogs.HideBusy();
      f.dialogs.MessageBox("LOAD ERROR", "an error occurred while loading");
      if (!hideFirst) f.dialogs.HideBusy();
      EXPECT_EQ(f.Shot(), before) << "hide first: " << hideFirst;
      EXPECT_EQ(f.machine.screen.CursorColumn(), 3);
      EXPECT_EQ(f.machine.screen.CursorRow(), 4);
    }
  }
}

TEST(BusyWindow, WrapsItsTextOverTwoRowsOf37) {
  ScreenFixture f;
  // Two rows of 37 hold 74 characters, so the last 6 of these 80 are dropped and row 16 stays
  // blank. The second row starts at index 37, an 'm'.
  const std::string text = Cycle(80);
  f.dialogs.BusyWindow(text);
  EXPECT_EQ(f.machine.RowText(14, 22, 58), text.substr(0, 37));
  EXPECT_EQ(f.machine.RowText(15, 22, 58), text.substr(37, 37));
  EXPECT_EQ(f.machine.RowText(16, 21, 59), std::string(39, ' '));
}

struct AnswerCase {
  const char* name;
  bool idleFirst;  // no key waiting when the question appears
  std::vector<std::string> keys;
  bool answer;
  std::string leftOver;  // the key still waiting afterwards, if any
};

TEST(AskYesNo, DropsOneKeyThenTakesOnlyItsAnswerKeys) {
  // Keys run from left to right. With "n", "y", "n" the first is dropped, "y" answers yes and the
  // last "n" stays in the keyboard for whoever reads next.
  const AnswerCase cases[] = {
      {"y after a dropped key", false, {"q", "y"}, true, ""},
      {"upper-case Y", false, {"q", "Y"}, true, ""},
      {"ENTER", false, {"q", kEnter}, true, ""},
      {"n", false, {"q", "n"}, false, ""},
      {"upper-case N", false, {"q", "N"}, false, ""},
      {"ESCAPE", false, {"q", kEscape}, false, ""},
      {"the first key is dropped even when it is an answer", false, {"y", "n"}, false, ""},
      {"only one key is dropped", false, {"n", "y", "n"}, true, "n"},
      {"other keys and extended keys are ignored",
       false,
       {"q", "x", kF1, kEnd, "1", "N"},
       false,
       ""},
      {"with nothing waiting the first key answers", true, {"y"}, true, ""},
  };
  for (const AnswerCase& c : cases) {
    ScreenFixture f;
    if (c.idleFirst) f.machine.keyboard.Idle(1);
    f.TypeAll(c.keys);
    EXPECT_EQ(f.dialogs.AskYesNo("CONFIRM", "EXIT QUILLON? (Y/N)"), c.answer) << c.name;
    // ReadKey gives an empty string when no key is waiting, so an empty leftOver means the
    // question used up the whole script.
    EXPECT_EQ(f.machine.keyboard.ReadKey(), c.leftOver) << c.name;
  }
}

TEST(AskYesNo, ShowsTitleAndTheFirst99CharactersThenRestoresTheScreen) {
  ScreenFixture f;
  f.machine.screen.PlaceCursor(70, 2);
  const Screenshot before = f.Shot();
  // Three rows of 33 hold 99 characters, so the whole tail is cut off, even the "(Y/N)", and row
  // 14 stays blank.
  const std::string question = Cycle(99) + " already exists, replace? (Y/N)";
  // This is the waiting key that gets dropped. The callback follows it and comes before the
  // answer, when the window is complete.
  f.machine.keyboard.Type("q");
  f.machine.keyboard.Then([&] {
    EXPECT_EQ(f.machine.screen.At(20, 9), (Cell{218, MakeAttribute(10, 2)}));
    EXPECT_EQ(f.machine.screen.At(60, 15), (Cell{217, MakeAttribute(10, 2)}));
    EXPECT_EQ(f.machine.RowText(9, 35, 43),
              "\xC4"
              "CONFIRM\xC4");
    EXPECT_TRUE(f.AllAttributes(36, 9, 42, 9, MakeAttribute(15, 2)));
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(f.machine.RowText(11 + r, 24, 56), question.substr(33 * r, 33));
    }
    EXPECT_TRUE(f.AllAttributes(24, 11, 56, 13, MakeAttribute(15, 2)));
    EXPECT_EQ(f.machine.RowText(14, 21, 59), std::string(39, ' '));
  });
  f.machine.keyboard.Type("y");
  EXPECT_TRUE(f.dialogs.AskYesNo("CONFIRM", question));
  EXPECT_EQ(f.Shot(), before);
  EXPECT_EQ(f.machine.screen.CursorColumn(), 70);
  EXPECT_EQ(f.machine.screen.CursorRow(), 2);
}

TEST(WaitKey, DropsOneKeyThenWaitsForTheNext) {
  struct Case {
    const char* name;
    int idleFirst;
    std::vector<std::string> keys;
    std::string leftOver;
    bool clockMoved;
  };
  const Case cases[] = {
      {"two keys waiting: returns at once after the second", 0, {"a", "b", "c"}, "c", false},
      {"nothing waiting: the first key typed ends the wait", 3, {"a", "b"}, "b", true},
      {"extended keys count as one key each", 0, {kF1, kUp, "c"}, "c", false},
  };
  for (const Case& c : cases) {
    ScreenFixture f;
    if (c.idleFirst) f.machine.keyboard.Idle(c.idleFirst);
    f.TypeAll(c.keys);
    const double start = f.machine.clock.SecondsSinceMidnight();
    f.dialogs.WaitKey();
    // The simulated time tells whether the call had to wait: two keys already waiting end it with
    // the clock unmoved.
    EXPECT_EQ(f.machine.clock.SecondsSinceMidnight() != start, c.clockMoved) << c.name;
    EXPECT_EQ(f.machine.keyboard.ReadKey(), c.leftOver) << c.name;
  }
}

// Nothing in these windows changes by itself, so they rest until a key comes.
TEST(WaitingDialogs, WaitForAKeyWithNoDeadline) {
  const std::pair<const char*, std::function<void(Dialogs&)>> dialogs[] = {
      {"message box", [](Dialogs& d) { d.MessageBox("LOAD ERROR", "text"); }},
      {"yes/no question", [](Dialogs& d) { d.AskYesNo("QUESTION", "text"); }},
      {"key wait", [](Dialogs& d) { d.WaitKey(); }},
  };
  for (const auto& [name, run] : dialogs) {
    ScreenFixture f;
    // The idle turns force a real wait, so there are deadlines to look at. "y" suits all three
    // dialogs, since the question ignores keys that are not answers.
    f.machine.keyboard.Idle(2);
    f.machine.keyboard.Type("y");
    run(f.dialogs);
    EXPECT_TRUE(f.machine.keyboard.ScriptDone()) << name;
    const std::vector<double>& waits = f.machine.keyboard.Waits();
    // Without a recorded wait the loop below would check nothing and pass.
    ASSERT_FALSE(waits.empty()) << name;
    for (double wait : waits) EXPECT_EQ(wait, platform::Keyboard::kNoDeadline) << name;
  }
}

TEST(InsertModeOn, FollowsTheKeyboardsToggle) {
  ScreenFixture f;
  EXPECT_FALSE(f.dialogs.InsertModeOn());
  f.machine.keyboard.SetInsert(true);  // switched on before the program started
  EXPECT_TRUE(f.dialogs.InsertModeOn());
  f.machine.keyboard.Type(kIns);
  // The test reads the key itself, past the dialogs, so InsertModeOn has to follow the keyboard's
  // state and not keys the dialogs have seen.
  f.machine.keyboard.ReadKey();
  EXPECT_FALSE(f.dialogs.InsertModeOn());
}

TEST(StorageDialogs, ServeTheStorageOperationsWithTheDialogsBoxes) {
  ScreenFixture f;
  const Screenshot before = f.Shot();
  storage_screen::StorageDialogs ui(f.dialogs);
  storage::StorageUi& storageUi = ui;
  storageUi.ShowBusy("SAVING TO ETF...");
  EXPECT_EQ(f.machine.RowText(14, 22, 37), "SAVING TO ETF...");
  // One script serves both dialogs: "a" is dropped and "b" closes the message, then "q" is dropped
  // and "n" answers the question.
  f.TypeAll({"a", "b", "q", "n"});
  storageUi.MessageBox("SAVE ERROR", "an error occurred while saving");
  EXPECT_EQ(f.machine.speaker.tones.size(), 1u);
  EXPECT_FALSE(storageUi.AskYesNo("CONFIRM", "X already exists, replace? (Y/N)"));
  storageUi.HideBusy();
  EXPECT_EQ(f.Shot(), before);
}

}  // namespace
}  // namespace screen::testing
