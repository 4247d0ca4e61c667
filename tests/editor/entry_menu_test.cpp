#include "editor/entry_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/entry_menu_drawing.h"
#include "editor/quillon_fixture.h"
#include "model/entry_description.h"
#include "screen/glyphs.h"
#include "support/character_locale.h"

namespace editor::test {
namespace {

using platform::MakeAttribute;

constexpr int kFirstListRow = 4, kLastListRow = 10;
const std::uint8_t kRowAttr = MakeAttribute(14, 1);
const std::uint8_t kSelectedAttr = MakeAttribute(15, 4);

// What the list shows: the text of each of the seven rows and the one row whose 74 cells are
// all in the highlight colours (0 when none is).
struct ListView {
  std::vector<std::string> rows;
  int highlightedRow = 0;
};

class EntryMenuTest : public QuillonTest {
 protected:
  ListView ReadList() const {
    ListView view;
    for (int row = kFirstListRow; row <= kLastListRow; ++row) {
      view.rows.push_back(ListRow(row));
      bool allHighlighted = true;
      for (int column = 4; column <= 77; ++column) {
        allHighlighted = allHighlighted && Attr(column, row) == kSelectedAttr;
      }
      if (allHighlighted) {
        EXPECT_EQ(view.highlightedRow, 0) << "two highlighted rows";
        view.highlightedRow = row;
      }
    }
    return view;
  }

  // The label the list should show for entry n of the loaded table.
  std::string Label(int n) const {
    if (n == state.table.entryCount) return "[paste buffer]";
    std::string label = model::EntryDescription(state.table.version.Row(), n).substr(0, 74);
    while (!label.empty() && label.back() == ' ') label.pop_back();
    return label;
  }

  // Checks the menu state and what the list and its title show for it.
  void ExpectWindow(int first, int selected) {
    EXPECT_EQ(state.firstVisibleEntry, first);
    EXPECT_EQ(state.selectedEntry, selected);
    const ListView view = ReadList();
    for (int i = 0; i < 7; ++i) {
      const int n = first + i;
      const std::string expected = n <= state.table.entryCount ? Label(n) : "";
      EXPECT_EQ(view.rows[i], expected) << "list row " << kFirstListRow + i;
    }
    EXPECT_EQ(view.highlightedRow, kFirstListRow + selected - first);
    EXPECT_NE(Row(3).find("ENTRY: " + std::to_string(selected)), std::string::npos) << Row(3);
  }

  void LoadDoom19() { LoadExe(WriteExe("DOOM.EXE", "DOOM 1.9")); }
};

TEST_F(EntryMenuTest, NoTableStateShowsAnEmptyFirstRowAndThePasteBuffer) {
  Then([&] {
    EXPECT_EQ(Row(1), std::string(27, ' ') + "NO DOOM ENTRY TABLE LOADED" + std::string(27, ' '));
    EXPECT_EQ(Attr(1, 1), MakeAttribute(14, 2));
    EXPECT_EQ(Row(25, 1, 24), "FILE:     LAST ENTRY: 1 ");
    EXPECT_EQ(Attr(1, 25), MakeAttribute(11, 1));
    EXPECT_EQ(Attr(2, 2), MakeAttribute(15, 1));
    EXPECT_EQ(machine.screen.At(2, 2).character, 177);
    const ListView view = ReadList();
    EXPECT_EQ(view.rows, (std::vector<std::string>{"", "[paste buffer]", "", "", "", "", ""}));
    EXPECT_EQ(view.highlightedRow, 4);
    EXPECT_EQ(Attr(4, 5), kRowAttr);
  });
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
}

// END, PGDN and the goto put the window five rows before entry 0, so the two rows sit at the
// bottom of the list; HOME and PGUP bring them back, UP and DOWN leave the window.
// The file name on the last row shows as the terminal's characters in a UTF-8 locale, one cell
// per character, and the row's limit of 79 cells counts characters, not bytes.
TEST_F(EntryMenuTest, TheFileNameOnTheLastRowShowsAsTheTerminalsCharacters) {
  const support::CharacterLocale utf8("C.UTF-8");
  ASSERT_TRUE(utf8.set());
  state.currentFile = "/d/\xC3\x84\xD0\x96.ETF";
  DrawStatus(state);
  const std::vector<platform::Cell> name = {{'/'}, {'d'}, {'/'}, {142}, {'?', 0, 0x416},
                                            {'.'}, {'E'}, {'T'}, {'F'}};
  for (int i = 0; i < static_cast<int>(name.size()); ++i) {
    EXPECT_EQ(machine.screen.At(7 + i, 25).character, name[i].character) << i;
    EXPECT_EQ(machine.screen.At(7 + i, 25).unicode, name[i].unicode) << i;
  }
  EXPECT_EQ(Row(25, 1, 6), "FILE: ");
  EXPECT_EQ(Row(25, 16, 32), "    LAST ENTRY: " + std::to_string(state.table.entryCount));

  std::string longName;
  for (int i = 0; i < 80; ++i) longName += "\xD0\x96";
  state.currentFile = longName;
  DrawStatus(state);
  for (int column = 7; column <= 79; ++column) {
    EXPECT_EQ(machine.screen.At(column, 25).unicode, U'\u0416') << column;
  }
  EXPECT_EQ(machine.screen.At(80, 25).character, ' ');
  EXPECT_EQ(machine.screen.At(80, 25).unicode, 0u);
}

TEST_F(EntryMenuTest, NoTableStateWindowMovesBeforeEntryZero) {
  auto expectAtBottom = [&](int highlightedRow) {
    Then([&, highlightedRow] {
      EXPECT_EQ(state.firstVisibleEntry, -5);
      const ListView view = ReadList();
      EXPECT_EQ(view.rows, (std::vector<std::string>{"", "", "", "", "", "", "[paste buffer]"}));
      EXPECT_EQ(view.highlightedRow, highlightedRow);
    });
  };
  auto expectAtTop = [&] {
    Then([&] {
      EXPECT_EQ(state.firstVisibleEntry, 0);
      EXPECT_EQ(state.selectedEntry, 0);
      EXPECT_EQ(ReadList().rows[1], "[paste buffer]");
    });
  };
  Key(kEnd);
  expectAtBottom(10);
  Key(kUp);
  expectAtBottom(9);
  Key(kDown);
  expectAtBottom(10);
  Key(kHome);
  expectAtTop();
  Key(kPgDn);
  expectAtBottom(10);
  Key(kPgUp);
  expectAtTop();
  Goto("0");
  expectAtBottom(9);
  Key(kPgUp);
  expectAtTop();
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
}

TEST_F(EntryMenuTest, Doom19ListMoves) {
  LoadDoom19();
  ASSERT_EQ(state.table.entryCount, 185);
  Then([&] { ExpectWindow(0, 0); });
  Key(kEnd);
  Then([&] {
    ExpectWindow(179, 185);
    EXPECT_EQ(ReadList().rows[6], "[paste buffer]");
  });
  Key(kDown);
  Then([&] { ExpectWindow(179, 185); });
  Key(kHome);
  TypeAll({kDown, kDown, kDown, kDown, kDown, kDown});
  Then([&] { ExpectWindow(0, 6); });
  Key(kDown);  // from the last visible row: the window moves by a whole page
  Then([&] { ExpectWindow(7, 7); });
  Goto("999");
  Then([&] { ExpectWindow(179, 185); });
  Goto("10");
  Then([&] { ExpectWindow(7, 10); });
  Goto("2");
  Then([&] { ExpectWindow(0, 2); });
  Goto("178");
  Then([&] { ExpectWindow(175, 178); });
  TypeAll({kDown, kDown, kDown, kDown});  // the page move stops at the paste buffer's row
  Then([&] { ExpectWindow(179, 182); });
  TypeAll({kHome, kPgDn, kPgDn});
  Then([&] { ExpectWindow(14, 14); });
  Key(kUp);  // from the first visible row: a whole page back
  Then([&] { ExpectWindow(7, 13); });
  Goto("180");
  Key(kPgDn);
  Then([&] { ExpectWindow(179, 185); });
  TypeAll({kHome, kDown, kDown, kDown, kPgUp});
  Then([&] { ExpectWindow(0, 0); });
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
}

TEST_F(EntryMenuTest, GotoKeepsSelectionOnEscapeOrEmptyAnswerAndProposesTheCurrentNumber) {
  LoadDoom19();
  Goto("12");
  Key("G");
  Then([&] {
    EXPECT_TRUE(Showing("GOTO ENTRY #"));
    EXPECT_EQ(Row(11, 24, 25), "12");
  });
  Text("5");  // typed after the proposal: 125
  Key(kEscape);
  Then([&] { ExpectWindow(9, 12); });
  Key("g");
  TypeAll({kCtrlBackspace});
  Text("x-.");  // no digits: refused, so the answer is empty
  Key(kEnter);
  Then([&] { ExpectWindow(9, 12); });
  Key("g");
  Text("99");  // three digits at most: 129
  Key(kEnter);
  Then([&] { ExpectWindow(126, 129); });
  ConfirmExit();
  RunMenu();
}

TEST_F(EntryMenuTest, EntryViewShowsTheWholeStoredValueWithFillAsShade) {
  LoadDoom19();
  const std::string value = state.table.texts[0];
  Then([&] {
    ASSERT_EQ(value.size(), 25u);
    for (int i = 0; i < 74; ++i) {
      const bool inValue = i < static_cast<int>(value.size());
      const std::uint8_t expected = inValue ? screen::ShownCharacter(value[i]) : ' ';
      EXPECT_EQ(machine.screen.At(4 + i, 14).character, expected) << i;
      if (inValue) {
        EXPECT_EQ(Attr(4 + i, 14), kRowAttr) << i;
      }
    }
    EXPECT_EQ(machine.screen.At(4 + 24, 14).character, 177);
    EXPECT_TRUE(Showing("ENTRY VIEW"));
    EXPECT_EQ(Row(25, 1, 35), "FILE: " + state.currentFile.substr(0, 29));
  });
  ConfirmExit();
  RunMenu();
}

TEST_F(EntryMenuTest, EveryKeyRedrawsAndTheMenuPollsInItsOwnHelpContext) {
  LoadDoom19();
  Key(kF6);  // the save-as prompt sets its own context
  Key(kEscape);
  Then([&] {
    EXPECT_EQ(state.helpContext, HelpContext::kEntryMenu);
    machine.screen.Set(40, 6, platform::Cell{'#', 0});
    machine.screen.Set(40, 1, platform::Cell{'#', 0});
  });
  Key("x");  // not a menu key: nothing but the redraw
  Then([&] {
    ExpectWindow(0, 0);
    EXPECT_NE(machine.screen.At(40, 6).character, '#');
    EXPECT_NE(machine.screen.At(40, 1).character, '#');
  });
  Key(kF1);
  Then([&] { EXPECT_TRUE(Showing("HELP - ENTRY MENU")); });
  Answer("x");
  Then([&] { EXPECT_FALSE(Showing("HELP - ENTRY MENU")); });
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
}

TEST_F(EntryMenuTest, ExitAsksAndNoReturnsToTheMenu) {
  LoadDoom19();
  Key(kEscape);
  Then([&] { EXPECT_TRUE(Showing("EXIT QUILLON? (Y/N)")); });
  Answer("n");
  Then([&] {
    EXPECT_FALSE(Showing("EXIT QUILLON? (Y/N)"));
    ExpectWindow(0, 0);
  });
  Key(kEscape);
  Answer(kEscape);  // ESCAPE answers no as well
  Key(kDown);
  Then([&] { ExpectWindow(0, 1); });
  Key(kEscape);
  Answer(kEnter);  // ENTER answers yes
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
}

}  // namespace
}  // namespace editor::test
