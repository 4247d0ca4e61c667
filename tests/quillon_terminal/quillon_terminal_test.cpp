/*
 * Drives Quillon inside tmux through its keys, then checks what the screen shows and what the
 * files hold. A typical test writes an executable, starts the program on it, and waits for a
 * screen's text before sending the keys meant for that screen, because the program draws in its
 * own time. Saved files are read back after the program has ended and the shell's screen has
 * returned, so the checks see the finished result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "model/entry_description.h"
#include "model/entry_store.h"
#include "support/file_bytes.h"
#include "support/quillon_tmux.h"

namespace quillon_terminal {
namespace {

using QuillonTerminal = support::QuillonTmux;

using namespace std::string_literals;

// The title of the list window for a selected entry, as the frame row shows it.
std::string ListTitle(int selected) {
  // The frame's line character directly after the number ends it, so the title of entry 1 does not
  // match that of entry 18.
  return "ENTRY: " + std::to_string(selected) + "\u2500";
}

TEST_F(QuillonTerminal, MovesThroughTheListEditsAnEntryAndSavesItWithS) {
  WriteExe("DOOM.EXE", "DOOM 1.9");
  ASSERT_TRUE(StartOn("DOOM.EXE"));
  Expect("DOOM 1.9");
  Expect("LAST ENTRY: 185");
  Expect(model::EntryDescription(model::FindGameVersion("DOOM 1.9"), 0));
  Keys({"End"});
  Expect(ListTitle(185));
  Expect("[paste buffer]");
  // The list has seven rows: with 185 on the last one, the first shows 185 - 6 = 179.
  Expect(model::EntryDescription(model::FindGameVersion("DOOM 1.9"), 179));
  // Home comes first so that the three steps down are counted from entry 0.
  Keys({"Home", "Down", "Down", "Down"});
  Expect(ListTitle(3));
  Keys({"PageDown"});
  Expect(ListTitle(10));
  // A page is seven entries, so 3 + 7 = 10 is selected. Entry 13 in view shows that the window
  // moved by a page too, from 0-6 to 7-13; scrolling just far enough to reach 10 would stop at
  // 4-10.
  Expect(model::EntryDescription(model::FindGameVersion("DOOM 1.9"), 13));
  EditEntry(12, "Edited in a real terminal");
  Expect("Edited in a real terminal");
  Keys({"s"});
  // S clears the change, so leaving asks nothing more.
  ExitQuillon();
  ExpectUserScreenBack();
  const model::EntryTable saved = ReadExe(File("DOOM.EXE"));
  // The text has 25 characters and the 26th is the null that ends it. The s suffix keeps that null
  // in the expected string, so remains of a longer old text would fail here.
  EXPECT_EQ(saved.texts[12].substr(0, 26), "Edited in a real terminal\0"s);
}

// The menu's colours as the terminal shows them (the terminal's colour numbers for the text
// colours: 1 blue 4, 2 green 2, 4 red 1, 9 light blue 12, 11 light cyan 14, 14 yellow 11,
// 15 white 15).
TEST_F(QuillonTerminal, MenuShowsInItsColours) {
  WriteExe("DOOM.EXE", "DOOM 1.9");
  ASSERT_TRUE(StartOn("DOOM.EXE"));
  // One capture serves all the cells, so every check looks at the same picture.
  const support::PaneGrid grid = support::ParsePaneCapture(tmux_->CaptureWithEscapes());
  constexpr int kAny = -2;  // a blank's foreground is not shown
  struct Expected {
    const char* what;
    int column, row, foreground, background;
  };
  // The two numberings swap the bits of red and blue: text colour 14 (1110) becomes 11 (1011), and
  // 1 becomes 4, while green stays 2.
  for (const Expected& e :
       {Expected{"version row", 40, 1, 11, 2}, Expected{"background", 1, 2, 15, 4},
        Expected{"list frame", 3, 3, 12, 4}, Expected{"list title", 36, 3, 11, 4},
        Expected{"selected row", 4, 4, 15, 1}, Expected{"selected row's blank end", 77, 4, kAny, 1},
        Expected{"other row", 4, 5, 11, 4}, Expected{"entry value", 4, 14, 11, 4},
        Expected{"file row", 1, 25, 14, 4}}) {
    const support::PaneCell cell = support::CellAt(grid, e.column, e.row);
    if (e.foreground != kAny) {
      EXPECT_EQ(cell.foreground, e.foreground) << e.what;
    }
    EXPECT_EQ(cell.background, e.background) << e.what;
  }
  ExitQuillon();
  ExpectUserScreenBack();
}

TEST_F(QuillonTerminal, TerminalKeysStandInForTheDosKeys) {
  WriteExe("DOOM.EXE", "DOOM 1.9");
  // Read before anything is saved: the room shown in the editor's frame is compared with that of
  // the untouched executable.
  const model::EntryTable original = ReadExe(File("DOOM.EXE"));
  ASSERT_TRUE(StartOn("DOOM.EXE"));
  // Ctrl+U empties the box, Ctrl+J is CTRL+ENTER (code 10); the frame counts the bytes.
  Keys({"Enter"});
  Expect("ENTRY EDITOR");
  Keys({"C-u"});
  Type("ab");
  Keys({"C-j"});
  Type("cd");
  // "ab", the line break and "cd" make 2 + 1 + 2 = 5 bytes.
  EXPECT_TRUE(Expect("\u2500 5/" + std::to_string(model::EntryRoom(original, 0)) + " B \u2500"));
  Keys({"Enter"});
  Expect("ENTRY VIEW");
  Keys({"t"});
  EXPECT_TRUE(Expect("PORT: chocolate"));
  // Alt with digits gives a character by its code: 199 is the cheat key UP.
  Keys({"g"});
  Expect("GOTO ENTRY #");
  Keys({"C-u"});
  Type("170");
  Keys({"Enter"});
  Expect(ListTitle(170));
  Keys({"Enter"});
  Expect("ENTRY EDITOR");
  // The three digits typed with Alt make a single character, so with the z after them the frame
  // counts 2. This entry's frame counts keys, where that of entry 0 counts bytes.
  Keys({"C-u", "M-1", "M-9", "M-9"});
  Type("z");
  EXPECT_TRUE(
      Expect("\u2500 2/" + std::to_string(model::EntryRoom(original, 170)) + " keys \u2500"));
  Keys({"Enter"});
  Expect("ENTRY VIEW");
  Expect("\u2191Z");  // the glyph of 199, then the upper-cased letter
  Keys({"S"});
  ExitQuillon();
  ExpectUserScreenBack();
  const model::EntryTable saved = ReadExe(File("DOOM.EXE"));
  EXPECT_EQ(saved.texts[0].substr(0, 6), "ab\ncd\0"s);
  // C7 is 199 in hexadecimal. The escape ends before Z because Z is not a hexadecimal digit; a
  // letter from A to F would be read as part of it.
  EXPECT_EQ(saved.texts[170].substr(0, 2), "\xC7Z");
}

TEST_F(QuillonTerminal, SavesATableFileWithF6AndLoadsItAgainWithF5) {
  WriteExe("DOOM.EXE", "DOOM 1.9");
  // Kept for the last check, which shows that neither saving the table nor loading it touched the
  // executable.
  const std::string exeBytes = support::ReadFileBytes(File("DOOM.EXE"));
  ASSERT_TRUE(StartOn("DOOM.EXE"));
  EditEntry(3, "Kept in the table file");
  Keys({"F6"});
  Expect("SAVE ENTRY TABLE AS:");
  // Typed without an extension; the file browser below lists it as mytable.ETF.
  Type("mytable");
  Keys({"Enter"});
  ExpectGone("SAVE ENTRY TABLE AS:");
  // A second, different edit makes the load ask about saving, and lets the text from the file be
  // told from the one in memory.
  EditEntry(3, "Changed after saving");
  Keys({"F5"});
  Expect("LOAD FROM ENTRY TABLE");
  Expect("mytable.ETF");
  Keys({"Enter"});
  AnswerWhenShown("do you want to save it", "n");
  Expect("FILE: " + File("mytable.ETF"));
  Expect(ListTitle(0));  // a load selects entry 0
  Keys({"Down", "Down", "Down"});
  Expect(ListTitle(3));
  Expect("Kept in the table file");
  ExitQuillon();
  ExpectUserScreenBack();
  EXPECT_EQ(ReadTable(File("mytable.ETF")).texts[3].substr(0, 23), "Kept in the table file\0"s);
  EXPECT_EQ(support::ReadFileBytes(File("DOOM.EXE")), exeBytes) << "the answer was no";
}

TEST_F(QuillonTerminal, WritesTheTableIntoAnExecutableOfAnotherVersionWithF4) {
  WriteExe("DOOM.EXE", "DOOM 1.9", 1);
  std::filesystem::create_directory(File("ult"));
  WriteExe("ult/ULT.EXE", "ULTIMATE DOOM 1.9", 2);
  ASSERT_TRUE(StartOn("DOOM.EXE"));
  EditEntry(0, "Converted across versions");
  Keys({"F4"});
  Expect("SAVE TO EXE");
  Expect("DOOM.EXE");
  Keys({"F2"});  // the browser's own directory change
  Expect("ENTER PATHNAME:");
  Keys({"C-u"});
  Type(File("ult"));
  Keys({"Enter"});
  Expect("ULT.EXE");
  Keys({"Enter"});
  ExpectGone("SAVE TO EXE");
  // Writing to the other executable leaves DOOM.EXE as the current file.
  Expect("FILE: DOOM.EXE");
  ExitQuillon();
  ExpectUserScreenBack();
  const model::EntryTable written = ReadExe(File("ult/ULT.EXE"));
  EXPECT_EQ(written.version.Text(), "ULTIMATE DOOM 1.9");
  // The same text can have another number in another version, so the entry is looked up by its
  // description instead of by 0.
  const std::string description = model::EntryDescription(model::FindGameVersion("DOOM 1.9"), 0);
  int paired = -1;
  for (int n = 0; n < written.entryCount; ++n) {
    if (model::EntryDescription(model::FindGameVersion("ULTIMATE DOOM 1.9"), n) == description)
      paired = n;
  }
  // Stops the test when no description matched, before -1 could be used as an index.
  ASSERT_GE(paired, 0);
  EXPECT_EQ(written.texts[paired].substr(0, 25), "Converted across versions");
}

TEST_F(QuillonTerminal, ShowsTheHelpPagesOfEachScreen) {
  WriteExe("DOOM.EXE", "DOOM 1.9");
  ASSERT_TRUE(StartOn("DOOM.EXE"));
  Keys({"F1"});
  Expect("HELP - ENTRY MENU");
  AnswerWhenShown("F2 - Change LOAD/SAVE pathname", "x");
  ExpectGone("HELP - ENTRY MENU");
  Keys({"Enter"});
  Expect("ENTRY EDITOR");
  Keys({"F1"});
  AnswerWhenShown("HELP - ENTRY EDIT", "x");
  ExpectGone("HELP - ENTRY EDIT");
  Keys({"C-F1"});
  AnswerWhenShown("HELP - ENTRY EDIT: CHEAT CODE CHARACTERS", "x");
  // The page must be gone before the second key is tried, or the wait for the same title would be
  // met by the page still showing.
  ExpectGone("CHEAT CODE CHARACTERS");
  Keys({"C-f"});  // the second key for CTRL+F1
  AnswerWhenShown("HELP - ENTRY EDIT: CHEAT CODE CHARACTERS", "x");
  ExpectGone("CHEAT CODE CHARACTERS");
  Keys({"Escape"});
  Expect("ENTRY VIEW");
  Keys({"F3"});
  Expect("LOAD FROM EXE");
  Keys({"F1"});
  AnswerWhenShown("HELP - FILE BROWSER", "x");
  ExpectGone("HELP - FILE BROWSER");
  Keys({"Escape"});
  ExpectGone("LOAD FROM EXE");
  ExitQuillon();
  ExpectUserScreenBack();
}

TEST_F(QuillonTerminal, CommandLineHelpShowsItsPageThenTheExitPanel) {
  // The program ends by itself after the two pages, so no exit keys are sent.
  StartQuillon("--help");
  AnswerWhenShown("USE: QUILLON [DOOM EXE filename]", "x");
  AnswerWhenShown("Had a problem with Quillon?", "x");
  ExpectUserScreenBack();
}

TEST_F(QuillonTerminal, ExitAsksToSaveAChangedTableAndSavesOnYes) {
  WriteExe("DOOM.EXE", "DOOM 1.9");
  ASSERT_TRUE(StartOn("DOOM.EXE"));
  EditEntry(1, "Saved on the way out");
  Keys({"Escape"});
  AnswerWhenShown("EXIT QUILLON? (Y/N)", "n");
  // After "n" the program is back in the menu with the change still unsaved, so the next exit can
  // ask about saving it.
  ExpectGone("EXIT QUILLON?");
  ExitQuillon("y");
  ExpectUserScreenBack();
  EXPECT_EQ(ReadExe(File("DOOM.EXE")).texts[1].substr(0, 21), "Saved on the way out\0"s);
}

TEST_F(QuillonTerminal, TitleScreenWithoutAFileThenTheEmptyMenu) {
  StartQuillon("");
  Expect("Quillon 2.11");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Keys({"Down"});  // ends the hold and is not acted on
  Expect("NO DOOM ENTRY TABLE LOADED");
  // Still entry 0, although Down was pressed on the title screen.
  Expect(ListTitle(0));
  ExitQuillon();
  ExpectUserScreenBack();
}

}  // namespace
}  // namespace quillon_terminal
