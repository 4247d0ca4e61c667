/*
 * Tests the help window cell by cell on a headless screen. Most tests script the keyboard first
 * and then call ShowHelp, which returns once the scripted keys have closed the window; a callback
 * placed among the keys looks at the screen while the window is still open. The parameterized test
 * holds the full expected content of each page, so a change to a page's wording, row or colour
 * must be made here too. The remaining tests cover title placement, restoring the screen and
 * cursor, requests that have no page, and direct reading of the page data.
 */
#include "editor/help_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/editor_fixture.h"
#include "model/game_targets.h"
#include "screen/text_rules.h"

namespace editor {
namespace {

using namespace editor::testing;

// The first and last screen columns, counted from 1, that help text may use: 74 - 7 + 1 = 68
// cells.
constexpr int kTextLeft = 7, kTextRight = 74;

struct ShownLine {
  int row;
  std::string text;
  int colour;
};

using screen::HelpMode;

// One page to show and all that must be seen of it. The context is a plain number that the test
// casts to HelpContext, and the label becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct PageCase {
  const char* label;
  HelpMode mode;
  int context;
  std::string title;
  std::vector<ShownLine> lines;  // every other row of the text area is blank
};

class HelpPageTest : public ::testing::TestWithParam<PageCase> {};

// Shows the page and captures the screen while the window waits for its key.
Screenshot ShowAndCapture(EditorFixture& f, HelpMode mode) {
  Screenshot shown;
  // The capture has to be queued before ShowHelp is called, since ShowHelp does not return until
  // the window is closed and its page gone. If the callback never runs, the result stays empty,
  // which callers can check.
  f.machine.keyboard.Then([&] { shown = Shot(f.machine.screen); });
  f.TypeAll({"a", "b"});
  ShowHelp(f.state, mode);
  return shown;
}

TEST_P(HelpPageTest, LinesRowsAndColours) {
  const PageCase& c = GetParam();
  EditorFixture f;
  f.state.helpContext = static_cast<HelpContext>(c.context);
  Screenshot shown = ShowAndCapture(f, c.mode);
  // An empty capture means the window never waited for a key; stopping here keeps the lookups
  // below from indexing an empty screenshot.
  ASSERT_FALSE(shown.empty());
  // Columns and rows count from 1 and the cells are stored row by row, 80 to a row: column 3, row
  // 3 is index 2 * 80 + 2 = 162.
  auto at = [&](int column, int row) { return shown[(row - 1) * 80 + (column - 1)]; };

  // Frame and title.
  EXPECT_EQ(at(3, 3), (Cell{218, MakeAttribute(8, 0)}));
  // Characters 218 and 217 are the top left and bottom right corners of a single-line frame, so
  // these two checks pin the window to columns 3 to 78 and rows 3 to 23.
  EXPECT_EQ(at(78, 23), (Cell{217, MakeAttribute(8, 0)}));
  const int titleColumn = screen::TitleColumn(3, 78, c.title);
  for (std::size_t i = 0; i < c.title.size(); ++i) {
    EXPECT_EQ(at(titleColumn + static_cast<int>(i), 3),
              (Cell{static_cast<std::uint8_t>(c.title[i]), MakeAttribute(15, 0)}))
        << "title character " << i;
  }
  // The horizontal line of the frame runs right up to the title, with no blank between them.
  EXPECT_EQ(at(titleColumn - 1, 3).character, 196);

  // The text area, row by row: the expected text in its colour, blanks in the window's.
  for (int row = 4; row <= 22; ++row) {
    // On a row the case does not list, the text stays empty, so no column counts as a text cell
    // and the colour of 0 is never used.
    std::string text;
    int colour = 0;
    for (const ShownLine& line : c.lines) {
      if (line.row == row) {
        text = line.text;
        colour = line.colour;
      }
    }
    // A help line ends inside the text area, clear of the window's frame.
    EXPECT_LE(kTextLeft + static_cast<int>(text.size()) - 1, kTextRight) << "row " << row;
    // This covers the whole inside of the frame, margins included. Columns 4 to 6 give a negative
    // offset and must be blank, column 7 is the first character, and whatever follows the end of
    // the text must be blank again in colour 8.
    for (int column = 4; column <= 77; ++column) {
      const int offset = column - kTextLeft;
      const bool textCell = offset >= 0 && offset < static_cast<int>(text.size());
      const Cell expected =
          textCell ? Cell{static_cast<std::uint8_t>(text[offset]), MakeAttribute(colour, 0)}
                   : Cell{' ', MakeAttribute(8, 0)};
      EXPECT_EQ(at(column, row), expected) << "column " << column << " row " << row;
    }
  }
}

// Rows left out of a case are checked too: row 8 of the file browser page must be blank, for
// instance. A line too long for the window is listed as the separate rows it is broken into.
INSTANTIATE_TEST_SUITE_P(
    Pages, HelpPageTest,
    ::testing::Values(
        PageCase{
            "EntryMenu",
            HelpMode::kScreenPage,
            0,
            "HELP - ENTRY MENU",
            {{5, "F2 - Change LOAD/SAVE pathname", 14},
             {6, "F3 - Load from EXE", 12},
             {7, "F4 - Save to EXE", 12},
             {8, "F5 - Load from Entry Table File", 9},
             {9, "F6 - Save to Entry Table File", 9},
             {10, "G - Goto entry by number", 10},
             {11, "C - Copy entry data to clipboard", 10},
             {12, "P - Paste clipboard data to entry", 10},
             {13, "S - Save to current file", 14},
             {14, "ENTER - Edit entry", 14},
             {15, "ESCAPE - Exit QUILLON", 12},
             {16, "Use UP/DOWN, PGUP/PGDN and HOME/END to move through the list", 15},
             {17, "F - Find a text in the descriptions and texts (again: the next one)", 10},
             {18, "F7/F8 - Import / export a DeHackEd patch (.DEH/.BEX)", 9},
             {19, "W - Choose the WAD whose font measures texts in game pixels", 14},
             {20, "T - Next port to measure for: vanilla, chocolate, crispy, woof, dsda", 14},
             {21, "M - Choose the character map entry texts are shown and typed through", 14}}},
        PageCase{"FileBrowser",
                 HelpMode::kScreenPage,
                 1,
                 "HELP - FILE BROWSER",
                 {{5, "F2 - Change path", 14},
                  {6, "ENTER - Load/Save selected file", 10},
                  {7, "ESCAPE - Abort", 12},
                  {9, "Use UP/DOWN, PGUP/PGDN and HOME/END to move through the list", 15}}},
        // Line 10 is 74 characters for 68 cells; it continues on the free row of line 11.
        PageCase{"EntryEdit",
                 HelpMode::kScreenPage,
                 2,
                 "HELP - ENTRY EDIT",
                 {{5, "CTRL+ENTER - Insert CR (carriage return: ASCII 10)", 14},
                  {6, "ENTER - Save changes and return", 10},
                  {7, "ESCAPE - Abort changes and return", 12},
                  {8, "CTRL+BACKSPACE - Delete all text", 14},
                  {9, "CTRL+F1 - Display cheat code character list", 14},
                  {10, "ALT+### (## = keypad only) - Add a character by it's ascii value.", 14},
                  {11, "  This can be used to add characters representing keyboard keys for", 14},
                  {12, "  cheat codes, a list of numbers representing these characters can", 14},
                  {13, "  be seen by pressing CTRL+F1 while in EDIT mode", 14},
                  {15, "Use UP/DOWN LEFT/RIGHT, PGUP/PGDN and HOME/END to move around the", 15},
                  {16, "edit box", 15},
                  {17, "Below the box, left: the bytes used and the room (a cheat's keys);", 14},
                  {18, "  right, with a WAD: the port (T in the menu), the line's width in", 14},
                  {19, "  game pixels and its limit, red when cut or the game stops there;", 14},
                  {20, "  characters in red are missing from the WAD's font", 14}}},
        PageCase{"SetPath",
                 HelpMode::kScreenPage,
                 3,
                 "HELP - SET PATH",
                 {{5, "ENTER - Save changes to pathname and continue", 10},
                  {6, "ESCAPE - Abort changes and continue", 12}}},
        PageCase{"SaveEntryTable",
                 HelpMode::kScreenPage,
                 4,
                 "HELP - SAVE ENTRY TABLE",
                 {{5, "ENTER - Save to Entry Table", 10}, {6, "ESCAPE - Abort", 12}}},
        PageCase{"CommandLine",
                 HelpMode::kScreenPage,
                 5,
                 "HELP - COMMAND LINE",
                 {{5, "USE: QUILLON [DOOM EXE filename]", 10},
                  {9, "Enter the DOOM EXE filename that you want to load when", 14},
                  {10, "Quillon starts, at the command line", 14},
                  {12, "--charmap NAME|FILE - Show and type entry texts through a character", 9},
                  {13, "  map: cp437 (the default), ascii, ru-keyboard or a mapping file", 9}}},
        PageCase{"SavePatch",
                 HelpMode::kScreenPage,
                 6,
                 "HELP - SAVE PATCH",
                 {{5, "ENTER - Save the DeHackEd patch", 10}, {6, "ESCAPE - Abort", 12}}},
        // The last cell of each key row is the glyph of the key value.
        PageCase{"CheatCharacters",
                 HelpMode::kCheatCharacters,
                 2,
                 "HELP - ENTRY EDIT: CHEAT CODE CHARACTERS",
                 {{5, "    KEY     |   VALUE   |  CHAR", 14},
                  {6, "============|===========|========", 14},
                  {7, "  BACKSPACE |   135     |   \xF3", 14},
                  {8, "  CTRL      |   156     |   \x80", 14},
                  {9, "  ALT       |   183     |   \x8F", 14},
                  {10, "  SHIFT     |   169     |   \xF1", 14},
                  {11, "  HOME      |   198     |   \xAE", 14},
                  {12, "  UP        |   199     |   \x18", 14},
                  {13, "  PGUP      |   200     |   \xF4", 14},
                  {14, "  LEFT      |   202     |   \x1B", 14},
                  {15, "  RIGHT     |   204     |   \x1A", 14},
                  {16, "  END       |   206     |   \xAF", 14},
                  {17, "  DOWN      |   207     |   \x19", 14},
                  {18, "  PGDN      |   208     |   \xF5", 14},
                  {19, "  INS       |   209     |   \x8C", 14},
                  {20, "  DEL       |   210     |   \xF0", 14}}}),
    [](const auto& info) { return std::string(info.param.label); });

// The columns are written out here rather than taken from TitleColumn, which the page test relies
// on, so an error in that function cannot hide itself. A title of 17 characters starts at column
// 32 and one of 40 characters at column 20.
TEST(HelpPages, TitlesStartWhereTheyShould) {
  struct TitleCase {
    HelpMode mode;
    int context, column;
  };
  for (const TitleCase& c :
       {TitleCase{HelpMode::kScreenPage, 0, 32}, TitleCase{HelpMode::kCheatCharacters, 2, 20}}) {
    EditorFixture f;
    f.state.helpContext = static_cast<HelpContext>(c.context);
    Screenshot shown = ShowAndCapture(f, c.mode);
    // Both lookups are on row 3: the title's first letter at its column, and the frame's line in
    // the cell just before it.
    EXPECT_EQ(shown[2 * 80 + c.column - 1].character, 'H') << c.column;
    EXPECT_EQ(shown[2 * 80 + c.column - 2].character, 196) << c.column;
  }
}

// Three keys tell the stages apart: "a" is pending before the window opens and is dropped, "b"
// closes the window, and "c" must be left for whoever reads next.
TEST(HelpPages, ScreenAndCursorComeBackAndContextStays) {
  EditorFixture f;
  // An unusual cursor position, so that a cursor merely reset to a corner would not pass for one
  // that was restored.
  f.machine.screen.PlaceCursor(41, 17);
  const Screenshot before = Shot(f.machine.screen);
  f.state.helpContext = HelpContext::kEntryEditor;
  bool stillShownAfterFirstKey = false;
  f.machine.keyboard.Type("a");
  // Queued between "a" and "b", this looks for the frame's corner; had "a" closed the window, the
  // corner would be gone by now.
  f.machine.keyboard.Then(
      [&] { stillShownAfterFirstKey = f.machine.screen.At(3, 3).character == 218; });
  f.TypeAll({"b", "c"});
  ShowHelp(f.state, HelpMode::kScreenPage);
  EXPECT_TRUE(stillShownAfterFirstKey);  // a key pending when the window opened is dropped
  EXPECT_EQ(Shot(f.machine.screen), before);
  EXPECT_EQ(f.machine.screen.CursorColumn(), 41);
  EXPECT_EQ(f.machine.screen.CursorRow(), 17);
  EXPECT_EQ(f.state.helpContext, HelpContext::kEntryEditor);
  // Reading "c" here shows that the window took no key beyond the one that closed it.
  EXPECT_EQ(f.machine.keyboard.ReadKey(), "c");
}

TEST(HelpPages, NoPageDrawsNothingAndReadsNoKey) {
  // Mode and context as the numbers behind them, so that values outside both lists are tried.
  struct NoPage {
    int mode, context;
  };
  // Mode 1 is paired with each context from 0 to 6 except 2, the one the cheat character page is
  // shown for above. The last three go out of range: mode 2, then contexts 7 and -1.
  for (const NoPage& c : {NoPage{1, 0}, NoPage{1, 1}, NoPage{1, 3}, NoPage{1, 4}, NoPage{1, 5},
                          NoPage{1, 6}, NoPage{2, 2}, NoPage{0, 7}, NoPage{0, -1}}) {
    EditorFixture f;
    const Screenshot before = Shot(f.machine.screen);
    f.state.helpContext = static_cast<HelpContext>(c.context);
    // A key is made ready so that a window opened by mistake could close again, and the test would
    // fail on its checks instead of waiting.
    f.machine.keyboard.Type("a");
    const HelpMode mode = static_cast<HelpMode>(c.mode);
    ShowHelp(f.state, mode);
    EXPECT_EQ(Shot(f.machine.screen), before) << c.mode << "/" << c.context;
    // Counting polls is stricter than looking for the key afterwards: ShowHelp must return without
    // even asking the keyboard.
    EXPECT_EQ(f.machine.keyboard.Polls(), 0) << c.mode << "/" << c.context;
    EXPECT_EQ(FindHelpPage(mode, static_cast<HelpContext>(c.context)), nullptr);
  }
}

TEST(HelpPages, CommandLinePageForPlainPrinting) {
  const HelpPage& page = CommandLineHelpPage();
  EXPECT_EQ(page.title, "HELP - COMMAND LINE");
  EXPECT_EQ(page.LineText(0), "USE: QUILLON [DOOM EXE filename]");
  EXPECT_EQ(page.LineText(1), "");
  EXPECT_EQ(page.LineText(4), "Enter the DOOM EXE filename that you want to load when");
  EXPECT_EQ(page.LineText(5), "Quillon starts, at the command line");
  EXPECT_EQ(page.LineColour(5), 14);
  // The addresses are compared, so both ways of asking must lead to one and the same page object,
  // not to two copies that could drift apart.
  EXPECT_EQ(&page, FindHelpPage(HelpMode::kScreenPage, HelpContext::kCommandLine));
}

TEST(HelpPages, LongLineKeepsItsWholeTextInTheData) {
  const HelpPage* page = FindHelpPage(HelpMode::kScreenPage, HelpContext::kEntryEditor);
  ASSERT_NE(page, nullptr);
  // The 74 characters are the 65 shown on row 15, the space where the line is broken, and the 8 of
  // "edit box" on row 16. The break is made when the page is drawn, not in the data.
  EXPECT_EQ(page->LineText(10).size(), 74u);
  EXPECT_EQ(page->LineColour(9), 14);  // line 9 is empty and keeps the colour of line 4
}

// The line of T names the targets it steps through as the table of targets has them.
TEST(HelpPages, TheTargetKeyNamesEveryTarget) {
  const HelpPage* page = FindHelpPage(HelpMode::kScreenPage, HelpContext::kEntryMenu);
  ASSERT_NE(page, nullptr);
  const std::string line(page->LineText(15));
  ASSERT_EQ(line.substr(0, 4), "T - ");
  // The list must close the line and match GameTargetNames exactly, so adding, renaming or
  // reordering a target calls for the same edit in the help text.
  EXPECT_TRUE(line.ends_with(": " + std::string(model::GameTargetNames()))) << line;
}

}  // namespace
}  // namespace editor
