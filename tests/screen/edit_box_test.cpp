/*
 * Drives the dialogs' edit box and the prompt built for one question with scripted keys on a
 * headless console, then compares the returned text and the drawn cells. The call blocks until
 * ENTER or ESCAPE ends it, so a test queues its whole script first and calls afterwards. Looks at
 * the open box are queued the same way, as callbacks between the keys, and run while the call is
 * still going on. Box cells count row by row from the top left: offset n lies at column 11 + n %
 * 10 and row 5 + n / 10, so offset 12 is the cell (13, 6).
 */
#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace screen::testing {
namespace {

// The box of these tests: 10 columns by 4 rows.
constexpr int kBoxLeft = 11, kBoxTop = 5, kBoxRight = 20, kBoxBottom = 8;

// Starts over at "a" after "z", so Letters(39) ends in "m" (38 % 26 = 12). Letters(26) is the
// whole small alphabet and also serves as the set of allowed characters.
std::string Letters(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text.push_back(static_cast<char>('a' + i % 26));
  return text;
}

// The counter is an int because an 8-bit one would wrap before it reached 256 and the loop would
// never end. The zero byte comes first, so the result must stay a std::string with its length;
// read as a C string it would be empty.
std::string AllBytes() {
  std::string all;
  for (int code = 0; code < 256; ++code) all.push_back(static_cast<char>(code));
  return all;
}

// One run of cursor keys. The expected cursor is a screen position counted from 1, not an offset
// into the box or the text.
struct MoveCase {
  const char* name;
  std::string text;
  std::vector<std::string> keys;
  CellPosition cursor;
};

// 25 letters end on the cell (16, 7); rows 5 and 6 are full.
TEST(EditBoxMoves, KeepTheCursorInsideTheBoxAndWithinTheText) {
  const std::string text = Letters(25);
  // clang-format off
  const MoveCase cases[] = {
      {"starts on the end cell", text, {}, {16, 7}},
      {"LEFT moves one cell", text, {kLeft}, {15, 7}},
      {"LEFT at the first cell stays", text, {kPgUp, kHome, kLeft}, {11, 5}},
      {"LEFT at the first cell of an empty box stays", "", {kLeft}, {11, 5}},
      {"LEFT from a row's first cell goes to the end of the row above",
       text, {kHome, kLeft}, {20, 6}},
      {"RIGHT at the end cell stays", text, {kRight}, {16, 7}},
      {"RIGHT inside a row", text, {kHome, kRight}, {12, 7}},
      {"RIGHT from the last cell of a full row goes to the next row",
       text, {kUp, kEnd, kRight}, {11, 7}},
      {"RIGHT onto an end cell at the start of a row", Letters(20), {kLeft, kRight}, {11, 7}},
      {"UP keeps the column and stops at the top", text, {kUp, kUp, kUp}, {16, 5}},
      {"DOWN right of the end column lands on the end cell", text, {kUp, kEnd, kDown}, {16, 7}},
      {"DOWN left of the end column keeps the column", text, {kUp, kHome, kDown}, {11, 7}},
      {"DOWN on the last text row stays", text, {kDown}, {16, 7}},
      {"DOWN two rows above the last text row", text, {kPgUp, kRight, kDown}, {17, 6}},
      {"DOWN stops at the bottom row", Letters(39), {kDown, kDown}, {20, 8}},
      {"PGDN lands on the last text row", text, {kPgUp, kHome, kPgDn}, {11, 7}},
      {"PGDN right of the end column lands on the end cell", text, {kPgUp, kEnd, kPgDn}, {16, 7}},
      {"PGUP goes to the top row and keeps the column", text, {kPgUp}, {16, 5}},
      {"HOME goes to the left edge", text, {kHome}, {11, 7}},
      {"END on a full row goes to the right edge", text, {kPgUp, kEnd}, {20, 5}},
      {"END on the last text row stops at the end cell", text, {kHome, kEnd}, {16, 7}},
      {"no move leaves an empty box", "", {kDown, kPgDn, kEnd, kRight, kUp}, {11, 5}},
      {"RIGHT from the end of the second-last row of a full box", Letters(39), {kUp, kEnd, kRight},
       {11, 8}},
      {"DOWN keeps a full box's cursor on the bottom row", Letters(40), {kUp, kDown}, {20, 8}},
      {"PGDN keeps a full box's cursor on the bottom row", Letters(40), {kPgUp, kPgDn}, {20, 8}},
      {"ignored extended keys do not move", text, {kF2, platform::key::Extended(62)}, {16, 7}},
  };
  // clang-format on
  for (const MoveCase& c : cases) {
    // A new machine for each case, so that no queued key, Insert state or drawing carries over
    // from the case before.
    ScreenFixture f;
    CellPosition seen;
    f.TypeAll(c.keys);
    // Queued behind the moves and ahead of ENTER, so it looks at the box after the last move and
    // before the box closes. It runs inside the EditBox call below, which is why it can fill a
    // local by reference.
    f.machine.keyboard.Then([&] {
      // With no cursor drawn this gives (0, 0), which no case expects, so a cursor hidden at the
      // moment of the look fails the case too.
      seen = FindBlockCursor(f.machine.screen, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom);
    });
    f.machine.keyboard.Type(kEnter);
    // The limit of 39 leaves one of the 40 cells for the cursor behind the text. The cases with 40
    // letters go over it on purpose: the limit must not shorten a text that is only moved through.
    const std::string result =
        f.dialogs.EditBox(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 14, 1, c.text, 39, Letters(26));
    EXPECT_EQ(seen, c.cursor) << c.name;
    EXPECT_EQ(result, c.text) << c.name << ": moves change no text";
  }
}

// A text can come in longer than the box (a table file holds up to 666 characters, whatever
// the box of its entry): its end cell then lies outside the box, and the cursor starts on the
// box's last cell instead. Nothing may ever be drawn outside the box.
TEST(EditBoxMoves, ATextThatFillsTheBoxKeepsTheCursorAndTheDrawingInside) {
  // The end of 45 letters would be offset 45, the cell (16, 9), one row below the box. The cursor
  // is expected at offset 39 instead, the cell (20, 8).
  const std::string longer = Letters(45);
  // clang-format off
  const MoveCase cases[] = {
      {"a longer text starts on the last cell", longer, {}, {20, 8}},
      {"UP from there keeps the column", longer, {kUp}, {20, 7}},
      {"DOWN stays on the bottom row", longer, {kDown}, {20, 8}},
      {"RIGHT stays on the last cell", longer, {kRight}, {20, 8}},
      {"LEFT moves one cell", longer, {kLeft}, {19, 8}},
      {"PGDN and END come back to the last cell", longer, {kPgUp, kHome, kPgDn, kEnd}, {20, 8}},
      {"a text of exactly the box's cells starts on the last cell", Letters(40), {}, {20, 8}},
      {"its UP keeps the column", Letters(40), {kUp}, {20, 7}},
  };
  // clang-format on
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenFixture f;
    // Taken before the box opens. The patterned screen makes a stray write differ from what was
    // there, even if it writes a blank.
    const Screenshot before = f.Shot();
    // Compares the whole screen with the first shot, leaving out the box's own 40 cells. The edges
    // count as inside, so the first cells checked beside row 5 are columns 10 and 21.
    const auto nothingOutsideTheBox = [&] {
      const Screenshot now = f.Shot();
      for (int row = 1; row <= TextScreen::kRows; ++row) {
        for (int column = 1; column <= TextScreen::kColumns; ++column) {
          const bool inside =
              column >= kBoxLeft && column <= kBoxRight && row >= kBoxTop && row <= kBoxBottom;
          if (!inside && CellOf(now, column, row) != CellOf(before, column, row)) {
            ADD_FAILURE() << "drawn outside the box at (" << column << ", " << row << ")";
            // One stray cell is enough for a report; going on could add a failure for nearly each
            // cell of the screen. This leaves only the lambda, so the case itself runs on.
            return;
          }
        }
      }
    };
    // The first check covers the opening draw, before a key is read. The later ones follow each
    // key, so a stray write is caught at the step that made it, even if a later step would paint
    // over it.
    f.machine.keyboard.Then(nothingOutsideTheBox);
    for (const std::string& key : c.keys) {
      f.machine.keyboard.Type(key);
      f.machine.keyboard.Then(nothingOutsideTheBox);
    }
    CellPosition seen;
    f.machine.keyboard.Then([&] {
      seen = FindBlockCursor(f.machine.screen, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom);
    });
    f.machine.keyboard.Type(kEnter);
    const std::string result =
        f.dialogs.EditBox(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 14, 1, c.text, 39, Letters(26));
    EXPECT_EQ(seen, c.cursor);
    EXPECT_EQ(result, c.text);
    // Once more after the return, because handling ENTER and closing the box come after the last
    // queued check.
    nothingOutsideTheBox();
  }
}

// One editing run. The insert field is the state of the Insert toggle before the first key, and
// maxLength limits typing only: the text given may already be longer. The result is the returned
// text, or the one-character kEscape when the box is left with ESCAPE.
struct EditCase {
  const char* name;
  std::string text;
  int maxLength;
  std::string allowed;
  bool insert;
  std::vector<std::string> keys;
  std::string result;
};

// Where the cursor stands decides what a key changes. In "BACKSPACE across a row start" the 12
// letters end at (13, 6) and HOME goes to offset 10, the "k". BACKSPACE then removes the "j" at
// offset 9 in the row above, and "x" overwrites the "k" that moved there: "abcdefghixl".
TEST(EditBoxEditing, ChangesTheTextAsTheKeysSay) {
  const std::string letters = Letters(26);
  // The braces build the string from a list of characters, which keeps the zero byte. A literal
  // "\0\n" would end at its first byte and give an empty set.
  const std::string textCharacters = std::string{'\0', '\n'} + Letters(26);
  const std::string ctrlX(1, platform::key::kCtrlX);
  // clang-format off
  const EditCase cases[] = {
      {"ENTER gives the text back", "abc", 10, letters, false, {}, "abc"},
      {"ESCAPE drops the buffer", "abc", 10, letters, false, {"d", kEscape}, kEscape},
      {"BACKSPACE at the end removes the last character",
       "abc", 10, letters, false, {kBackspace}, "ab"},
      {"BACKSPACE inside removes the character before the cursor",
       "abc", 10, letters, false, {kLeft, kBackspace}, "ac"},
      {"BACKSPACE then typing with Insert off overwrites the character after",
       "abc", 10, letters, false, {kLeft, kBackspace, "x"}, "ax"},
      {"BACKSPACE then typing with Insert on fills the gap",
       "abc", 10, letters, true, {kLeft, kBackspace, "x"}, "axc"},
      {"BACKSPACE at the first cell does nothing",
       "abc", 10, letters, false, {kHome, kBackspace}, "abc"},
      {"BACKSPACE across a row start",
       Letters(12), 20, letters, false, {kHome, kBackspace, "x"}, "abcdefghixl"},
      {"BACKSPACE empties the box one by one",
       "ab", 10, letters, false, {kBackspace, kBackspace, kBackspace, "z"}, "z"},
      {"DEL removes the character at the cursor",
       "abc", 10, letters, false, {kHome, kDel}, "bc"},
      {"DEL at the end does nothing", "abc", 10, letters, false, {kDel}, "abc"},
      {"CTRL+BACKSPACE empties the box", "abc", 10, letters, false, {kCtrlBackspace}, ""},
      {"CTRL+BACKSPACE puts the cursor on the first cell",
       Letters(15), 20, letters, false, {kCtrlBackspace, "x", "y"}, "xy"},
      {"CTRL+BACKSPACE then ENTER gives an empty text",
       "abc", 5, letters, true, {kCtrlBackspace}, ""},
      {"Insert off appends up to the maximum",
       "abc", 5, letters, false, {"d", "e", "f"}, "abcde"},
      {"Insert off overwrites at the maximum",
       "abcde", 5, letters, false, {kHome, "x", "y"}, "xycde"},
      {"Insert off refuses at the end when full", "abcde", 5, letters, false, {"z"}, "abcde"},
      {"Insert on inserts before the cursor", "abcd", 5, letters, true, {kHome, "x"}, "xabcd"},
      {"Insert on refuses at the maximum",
       "abcd", 5, letters, true, {kHome, "x", "y", kEnd, "z"}, "xabcd"},
      {"Insert on appends below the maximum", "ab", 5, letters, true, {"c"}, "abc"},
      {"Insert off overwrites a text that came in longer",
       "abcdefg", 5, letters, false, {kHome, "x"}, "xbcdefg"},
      {"Insert on takes nothing into a text that came in longer",
       "abcdefg", 5, letters, true, {kHome, "x"}, "abcdefg"},
      {"INS switches to inserting", "abc", 5, letters, false, {kHome, kIns, "x"}, "xabc"},
      {"a character outside the set is refused",
       "12", 5, "0123456789", false, {"a", "3"}, "123"},
      {"CTRL+X gives byte 0 where 0 is allowed",
       "ab", 5, textCharacters, false, {ctrlX}, std::string("ab\0", 3)},
      {"CTRL+X is refused where 0 is not allowed",
       "ab", 5, ctrlX + letters, false, {ctrlX}, "ab"},
      {"135 gives byte 8 where 8 is allowed", "ab", 5, "\b" + letters, false, {"\x87"}, "ab\b"},
      {"135 is refused where 8 is not allowed",
       "ab", 5, "\x87" + letters, false, {"\x87"}, "ab"},
      {"TAB where 9 is allowed", "ab", 5, "\t" + letters, false, {"\t"}, "ab\t"},
      {"TAB is refused elsewhere", "ab", 5, letters, false, {"\t"}, "ab"},
      {"CTRL+ENTER gives byte 10 where allowed",
       "ab", 5, textCharacters, false, {"\n"}, "ab\n"},
      {"codes from 128 up where allowed",
       "", 5, "\xC6\xD2", false, {"\xC6", "\xD2", "\xC7"}, "\xC6\xD2"},
      {"F1 without a help hook does nothing", "ab", 5, letters, false, {kF1, kCtrlF1, "c"}, "abc"},
  };
  // clang-format on
  for (const EditCase& c : cases) {
    ScreenFixture f;
    f.machine.keyboard.SetInsert(c.insert);
    f.TypeAll(c.keys);
    // ESCAPE closes the box by itself, so an ENTER queued after it would stay unread and fail the
    // ScriptDone check. The test for an empty list has to come first, because back() on an empty
    // vector is undefined.
    if (c.keys.empty() || c.keys.back() != kEscape) f.machine.keyboard.Type(kEnter);
    const std::string result = f.dialogs.EditBox(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 14, 1,
                                                 c.text, c.maxLength, c.allowed);
    EXPECT_EQ(result, c.result) << c.name;
    // The text alone does not show that the box read the whole script. Had it closed early, keys
    // would be left over here.
    EXPECT_TRUE(f.machine.keyboard.ScriptDone()) << c.name;
  }
}

// The seven bytes fill columns 11 to 17: "a" and "b" show as themselves, 0 as 0xB1, 10 as 0x7F, 8
// and 135 both as 0xF3, and 255 as 0xDB. The cursor takes column 18, and two blanks complete the
// row of ten.
TEST(EditBoxDrawing, WritesEveryCellThroughTheGlyphTableAndBlanksTheRest) {
  ScreenFixture f;
  // The count of 4 keeps the bytes after the zero. The literal is split before "b" because a hex
  // escape takes in every hex digit that follows, and "b" is one.
  const std::string text = std::string("a\0\n\b", 4) +
                           "\x87\xFF"
                           "b";
  // Proves that the callback ran. Without it, a look that was never reached would let the test
  // pass with its expectations unchecked.
  bool looked = false;
  f.machine.keyboard.Then([&] {
    looked = true;
    // The cursor (220) stands on the end cell after the seven characters.
    EXPECT_EQ(f.machine.RowText(5, 11, 20),
              "a\xB1\x7F\xF3\xF3\xDB"
              "b\xDC  ");
    // The pattern filled these rows before the call, so blanks here mean that the box cleared the
    // rows its text does not reach.
    for (int row = 6; row <= 8; ++row) EXPECT_EQ(f.machine.RowText(row, 11, 20), "          ");
    EXPECT_TRUE(f.AllAttributes(11, 5, 20, 8, MakeAttribute(14, 1)));
  });
  f.machine.keyboard.Type(kEnter);
  // The cell just right of the box's first row, kept from before the call to show that the row
  // ends at column 20.
  const Cell outside = f.machine.screen.At(21, 5);
  EXPECT_EQ(
      f.dialogs.EditBox(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 14, 1, text, 30, AllBytes()),
      text);
  EXPECT_TRUE(looked);
  EXPECT_EQ(f.machine.screen.At(21, 5), outside);
}

// The two keys are not the bytes they store: CTRL+X gives byte 0 and code 135 gives byte 8. The
// glyphs shown belong to the stored bytes, and the cursor follows them in column 13.
TEST(EditBoxDrawing, TypedControlBytesShowAsTheirGlyphs) {
  ScreenFixture f;
  f.TypeAll({std::string(1, platform::key::kCtrlX), "\x87"});
  f.machine.keyboard.Then([&] { EXPECT_EQ(f.machine.RowText(5, 11, 13), "\xB1\xF3\xDC"); });
  f.machine.keyboard.Type(kEnter);
  EXPECT_EQ(f.dialogs.EditBox(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 14, 1, "", 30, AllBytes()),
            std::string("\0\b", 2));
}

// The cursor stands on "b" of "abc". Each idle poll moves the fake clock on by 0.01 second:
// the looks come at 0.05, 0.12 and 0.19 seconds, then (the period having started again after
// 0.2) at 0.05, 0.08 and 0.13 seconds into the next period.
TEST(EditBoxBlink, ShowsTheCursorForATenthOfASecondAndTheTextForTheNext) {
  // A wait and the look that ends it. The polls add up over the phases: 5, 7 and 7 make 19 polls
  // or 0.19 seconds, and 6 more reach 0.25, which is 0.05 into the next period.
  struct Phase {
    int idlePolls;  // since the previous look
    std::uint8_t shown;
  };
  struct Case {
    bool insert;
    std::vector<Phase> phases;
  };
  const Case cases[] = {
      {false, {{5, 220}, {7, 'b'}, {7, 'b'}, {6, 220}, {3, 220}, {5, 'b'}}},
      {true, {{5, 219}, {7, 'b'}, {7, 'b'}, {6, 219}}},
  };
  for (const Case& c : cases) {
    ScreenFixture f;
    f.machine.keyboard.set_idle_step(0.01);
    f.machine.keyboard.SetInsert(c.insert);
    // HOME and RIGHT put the cursor on (12, 5), over the "b". There the two halves of the blink
    // differ, as the letter shows whenever the cursor does not.
    f.TypeAll({kHome, kRight});
    std::vector<std::uint8_t> seen;
    for (const Phase& phase : c.phases) {
      // The idle polls are part of the script, so the time passes inside EditBox between two looks
      // and the test never really waits.
      f.machine.keyboard.Idle(phase.idlePolls);
      f.machine.keyboard.Then([&] { seen.push_back(f.machine.screen.At(12, 5).character); });
    }
    f.machine.keyboard.Type(kEnter);
    f.dialogs.EditBox(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 14, 1, "abc", 10, Letters(26));
    // Must stop the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(seen.size(), c.phases.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i], c.phases[i].shown) << "insert " << c.insert << ", look " << i;
    }
  }
}

// The cursor stands behind "abc" at (14, 5). The half block 220 stands for overwriting and the
// full block 219 for inserting; the shape has to change with the open box's toggle, not just at
// the next call.
TEST(EditBoxBlink, TheCursorShapeFollowsTheInsertToggle) {
  ScreenFixture f;
  f.machine.keyboard.Then([&] { EXPECT_EQ(f.machine.screen.At(14, 5).character, 220); });
  f.machine.keyboard.Type(kIns);
  f.machine.keyboard.Then([&] { EXPECT_EQ(f.machine.screen.At(14, 5).character, 219); });
  f.machine.keyboard.Type(kEnter);
  f.dialogs.EditBox(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 14, 1, "abc", 10, Letters(26));
}

// The mark lies in the box's second row, which the three letters do not use, so a redraw after the
// hook would blank it. The result "abcd" shows that the box goes on editing after both help keys
// and takes neither as text.
TEST(EditBoxHelp, F1AndCtrlF1CallTheHookWithoutRedrawingTheBox) {
  ScreenFixture f;
  std::vector<HelpMode> modes;
  f.dialogs.SetHelpHook([&](HelpMode mode) {
    modes.push_back(mode);
    f.machine.screen.Set(11, 6, Cell{'#', 0x4F});  // stands for a help window's leftovers
  });
  f.machine.keyboard.Type(kF1);
  f.machine.keyboard.Then([&] { EXPECT_EQ(f.machine.screen.At(11, 6).character, '#'); });
  f.machine.keyboard.Type(kCtrlF1);
  f.machine.keyboard.Type("d");
  f.machine.keyboard.Type(kEnter);
  EXPECT_EQ(
      f.dialogs.EditBox(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 14, 1, "abc", 10, Letters(26)),
      "abcd");
  EXPECT_EQ(modes, (std::vector<HelpMode>{HelpMode::kScreenPage, HelpMode::kCheatCharacters}));
}

// The first look comes ahead of all keys and sees the starting text "12" with the cursor behind
// it. Then "3" fills the limit of three, "4" is refused, and ENTER gives "123". The editing area,
// columns 24 to 56 by rows 11 to 13, has 99 cells.
TEST(PromptLine, EditsInTheQuestionWindowAndRestoresTheScreen) {
  ScreenFixture f;
  f.machine.screen.PlaceCursor(5, 22);
  const Screenshot before = f.Shot();
  f.machine.keyboard.Then([&] {
    EXPECT_EQ(f.machine.screen.At(20, 9), (Cell{218, MakeAttribute(10, 2)}));
    EXPECT_EQ(f.machine.screen.At(60, 15), (Cell{217, MakeAttribute(10, 2)}));
    // "GOTO ENTRY #" is 12 characters: 40 - 6 = 34.
    EXPECT_EQ(f.machine.RowText(9, 33, 46), "\xC4GOTO ENTRY #\xC4");
    EXPECT_TRUE(f.AllAttributes(34, 9, 45, 9, MakeAttribute(15, 2)));
    EXPECT_EQ(f.machine.RowText(11, 24, 27), "12\xDC ");
    EXPECT_TRUE(f.AllAttributes(24, 11, 56, 13, MakeAttribute(15, 2)));
  });
  f.TypeAll({"3", "4", kEnter});
  EXPECT_EQ(f.dialogs.PromptLine("GOTO ENTRY #", "0123456789", 3, "12"), "123");
  EXPECT_EQ(f.Shot(), before);
  // A screenshot holds cells only, so the console cursor has to be checked on its own.
  EXPECT_EQ(f.machine.screen.CursorColumn(), 5);
  EXPECT_EQ(f.machine.screen.CursorRow(), 22);
}

// ESCAPE returns neither the starting text nor the typed one. The caller can thus tell it from an
// ENTER on an emptied box, which gives an empty text.
TEST(PromptLine, EscapeGivesTheOneCharacterTextEscapeWhateverWasTyped) {
  ScreenFixture f;
  const Screenshot before = f.Shot();
  f.TypeAll({"x", "y", kCtrlBackspace, "z", kEscape});
  EXPECT_EQ(f.dialogs.PromptLine("ENTER PATHNAME:", Letters(26), 98, "C:\\DOOM\\"), kEscape);
  EXPECT_EQ(f.Shot(), before);
}

// Both keys are in the queue before the prompt opens. A prompt that cleared waiting keys on
// opening would lose the "7".
TEST(PromptLine, TakesAKeyThatWasWaitingAsTyping) {
  ScreenFixture f;
  f.TypeAll({"7", kEnter});
  EXPECT_EQ(f.dialogs.PromptLine("GOTO ENTRY #", "0123456789", 3, ""), "7");
}

}  // namespace
}  // namespace screen::testing
