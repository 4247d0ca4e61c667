/*
 * Runs the patch program's screen side in this process on a headless 80 by 25 console with its
 * keys scripted beforehand. A screen test makes a ScreenRun, queues an ExpectBox for each box that
 * waits for a key, then starts the run; a queued check runs while its box is up. Afterwards the
 * cells and the cursor must equal the copy taken before the run. The last test needs no console:
 * it hands exceptions to EndOnFailure and compares the number and the text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless_console.h"
#include "screen/dialog_settings.h"
#include "screen/dialogs.h"
#include "screen/drawing.h"
#include "tblpatch_fixture.h"
#include "tools/tblpatch/fatal_ending.h"
#include "tools/tblpatch/tblpatch_command_line.h"
#include "tools/tblpatch/tblpatch_run.h"

namespace patch_test {
namespace {

// TBLPATCH's screen run on a headless console whose screen holds a pattern beforehand.
struct ScreenRun {
  ScreenRun() {
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        // Letter and attribute both change from one cell to the next, so a box put back one column
        // or row off is noticed: column 1 of row 1 holds 'C' with attribute 4, column 2 holds 'D'
        // with 5.
        machine.screen.Set(column, row,
                           {static_cast<std::uint8_t>('A' + (row + column) % 26),
                            static_cast<std::uint8_t>((row * 3 + column) % 128)});
      }
    }
    machine.screen.PlaceCursor(17, 23);
    // Copied only after the cursor is placed, because ScreenAsBefore compares the cursor too.
    before = machine.screen;
  }
  // A box waits for its key: one key text is dropped first, so the script idles once, runs
  // the check while the box is up, then gives the key.
  void ExpectBox(std::function<void()> check) {
    machine.keyboard.Idle(1);
    machine.keyboard.Then(std::move(check));
    machine.keyboard.Type("x");
  }
  int Run(const tools::tblpatch::PatchCommandLine& line) {
    return tools::tblpatch::RunPatchOnScreen(line, drawing, dialogs, [this] { ++screensShown; });
  }
  bool ScreenAsBefore() const {
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        if (!(machine.screen.At(column, row) == before.At(column, row))) return false;
      }
    }
    return machine.screen.CursorColumn() == before.CursorColumn() &&
           machine.screen.CursorRow() == before.CursorRow();
  }

  // The order of these members matters: drawing is built from the machine's console and dialogs
  // from drawing, and members are initialised in the order they are declared.
  platform::HeadlessConsole machine;
  screen::Drawing drawing{machine.console()};
  screen::Dialogs dialogs{drawing, machine.console(), screen::DialogSettings::Tblpatch()};
  platform::TextScreen before;
  int screensShown = 0;
};

TEST(PatchScreenTest, HelpBoxPrintsALinePerSemicolonAndTheScreenComesBack) {
  ScreenRun run;
  run.ExpectBox([&] {
    // The last two arguments are the first and last column, both included: 38 to 42 gives the 5
    // characters of the title.
    EXPECT_EQ(run.machine.RowText(8, 38, 42), "HELP!");
    EXPECT_EQ(run.machine.RowText(10, 6, 54), "Syntax: TBLPATCH filename1 filename2 /options... ");
    EXPECT_EQ(run.machine.RowText(11, 6, 42), "filename1 = Quillon entry table file ");
    EXPECT_EQ(run.machine.RowText(12, 6, 26), "filename2 = Doom exe ");
    EXPECT_EQ(run.machine.RowText(13, 6, 75),
              "/q = Operate quietly: no status messages (error messages still show)  ");
    EXPECT_EQ(run.machine.RowText(14, 6, 33), "/? = what you see right now ");
    EXPECT_EQ(run.machine.RowText(15, 6, 75), std::string(70, ' '));
  });
  EXPECT_EQ(run.Run({"", "", false, true}), 0);
  EXPECT_TRUE(run.machine.keyboard.ScriptDone());
  EXPECT_TRUE(run.ScreenAsBefore());
  EXPECT_EQ(run.machine.speaker.tones.size(), 1u);
}

TEST(PatchScreenTest, StartPaletteOnlyWhenNotQuiet) {
  for (const bool quiet : {false, true}) {
    ScreenRun run;
    run.ExpectBox([] {});
    run.ExpectBox([] {});
    run.Run({"", "", quiet, false});
    // Each pair is n and 8 * n, for n from 1 to 7; a quiet run must make no palette call at all.
    const std::vector<std::pair<int, int>> dimShades = {{1, 8},  {2, 16}, {3, 24}, {4, 32},
                                                        {5, 40}, {6, 48}, {7, 56}};
    const std::vector<std::pair<int, int>> none;
    EXPECT_EQ(run.machine.palette.calls, quiet ? none : dimShades);
    EXPECT_TRUE(run.ScreenAsBefore());
  }
}

// A successful run: the busy boxes are drawn (and shown) only when not quiet, and afterwards
// the screen is exactly what it was.
TEST(PatchScreenTest, BusyBoxesAreShownUnlessQuiet) {
  support::TempDir dir;
  WriteExe(dir.File("doom.exe"), model::kDoom1666Name);
  WriteTable(dir.File("t.etf"), model::kDoom1666Name);
  for (const bool quiet : {false, true}) {
    ScreenRun run;
    std::vector<std::string> busyTexts;
    // Called directly instead of through Run, so that the callback can read the screen while a
    // busy box is up. Columns 22 to 37 are 16 characters, which cuts "LOADING FROM ETF..." before
    // its dots but takes "SAVING TO EXE..." whole.
    const int status = tools::tblpatch::RunPatchOnScreen(
        {dir.File("t.etf"), dir.File("doom.exe"), quiet, false}, run.drawing, run.dialogs,
        [&] { busyTexts.push_back(run.machine.RowText(14, 22, 37)); });
    EXPECT_EQ(status, 0);
    const std::vector<std::string> shown = {"LOADING FROM ETF", "SAVING TO EXE..."};
    EXPECT_EQ(busyTexts, quiet ? std::vector<std::string>() : shown);
    EXPECT_TRUE(run.ScreenAsBefore());
  }
}

TEST(PatchScreenTest, MessageBoxesOneAfterAnotherEachWaitForAKey) {
  ScreenRun run;
  std::vector<std::string> titles;
  for (int box = 0; box < 3; ++box) {
    run.ExpectBox([&] {
      // The title on the top frame row, between the frame's horizontal lines.
      std::string row = run.machine.RowText(8, 3, 78);
      // Only the ends are trimmed, so blanks within a title stay. A row of nothing but frame lines
      // ends up empty: the first erase clears it, and npos + 1 wraps to 0 in the second.
      row.erase(0, row.find_first_not_of('\xC4'));
      row.erase(row.find_last_not_of('\xC4') + 1);
      titles.push_back(row);
    });
  }
  // The run is quiet, yet all three boxes appear: quiet does not silence errors.
  EXPECT_EQ(run.Run({"absent.etf", "", true, false}), 2);
  EXPECT_EQ(titles, (std::vector<std::string>{"LOAD ERROR", "EXE NAME MISSING", "HELP!"}));
  EXPECT_TRUE(run.machine.keyboard.ScriptDone());
  EXPECT_TRUE(run.ScreenAsBefore());
}

TEST(PatchFatalEndingTest, NumbersTheFailure) {
  struct Case {
    std::exception_ptr failure;
    int code;
  };
  // std::out_of_range is a logic_error, not a runtime_error, so its 9 cannot come from a handler
  // for the 51 case.
  const Case cases[] = {
      {std::make_exception_ptr(std::bad_alloc()), 7},
      {std::make_exception_ptr(std::runtime_error("x")), 51},
      {std::make_exception_ptr(std::out_of_range("index")), 9},  // numbered as QUILLON does
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    EXPECT_EQ(tools::tblpatch::EndOnFailure(c.failure, out), c.code);
    EXPECT_EQ(out.str(), "PROGRAM TERMINATED DUE TO ERROR " + std::to_string(c.code) + "\a\n");
  }
}

}  // namespace
}  // namespace patch_test
