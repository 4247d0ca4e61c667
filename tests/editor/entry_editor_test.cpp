/*
 * Plays scripted keys into the entry editor and checks the stored bytes, the screen and the
 * changed flag. EditCapacity is first tested by direct calls; the other tests go through the whole
 * menu. There Goto, Key, Answer and Then queue steps that RunMenu plays in order, so a check
 * between two keys has to sit inside Then, and checks of the final state follow RunMenu. A script
 * has to end by leaving the menu.
 */
#include "editor/entry_editor.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editor/quillon_fixture.h"
#include "model/entry_characters.h"
#include "platform/text_screen.h"

namespace editor::test {
namespace {

using namespace std::string_literals;

// These numbers hold for the table of MakeDoom19ShapedTable: messages end at 167, cheats run from
// 168 to 184, and the paste buffer follows at 185. Without a table the paste buffer is number 1.
constexpr int kMessage = 5;
constexpr int kCheat = 170;
constexpr int kPasteBuffer = 185;
const std::string kMessageValue = Stored("Twenty characters ok", 25);

struct CapacityCase {
  const char* label;
  // True keeps the table the fixture starts with, where number 0 has no room and number 1 is the
  // paste buffer.
  bool noTable;
  int number;
  std::string value;
  // Characters that can be typed, which can be fewer than the bytes of value because a stop byte
  // or a cheat's tail takes its share.
  int capacity;
  bool cheatCharacters;
};

// GoogleTest finds this overload through the argument's type and prints the label in its messages;
// without it the struct would be dumped as raw bytes.
void PrintTo(const CapacityCase& c, std::ostream* out) {
  *out << c.label;
}

// QuillonTest is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second ::testing::Test base.
class EditCapacityCases : public QuillonTest, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(EditCapacityCases, FollowsTheEntryKindAndItsCheatTail) {
  const CapacityCase& c = GetParam();
  if (!c.noTable) MakeDoom19ShapedTable();
  state.table.texts[c.number] = c.value;
  const EntryCapacity capacity = EditCapacity(state.table, c.number);
  EXPECT_EQ(capacity.maxLength, c.capacity);
  EXPECT_EQ(*capacity.allowed,
            c.cheatCharacters ? model::CheatCharacters() : model::TextCharacters());
}

// The room is the stored size less what must stay behind the text. The parameter cheat has 12
// bytes and the tail 01 00 00 FF takes 4, which leaves 8; the message with a byte 255 has 5 bytes
// and room for 4. The paste buffer has 665 whatever it holds. The labels become test names, so
// they must be unique and use letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, EditCapacityCases,
    ::testing::Values(CapacityCase{"message", false, kMessage, kMessageValue, 25, false},
                      CapacityCase{"message_with_a_stop_byte_255", false, kMessage, "Hi\xFFxx", 4,
                                   false},
                      CapacityCase{"last_message_entry", false, 167, "abc", 3, false},
                      CapacityCase{"cheat_with_terminator", false, kCheat, "ABCDE\xFF", 5, true},
                      CapacityCase{"cheat_with_parameter_tail", false, kCheat,
                                   "IDCLEV\x01\0\0\xFF\0\0"s, 8, true},
                      CapacityCase{"first_cheat_entry", false, 168, "IDDQD\xFF", 5, true},
                      CapacityCase{"last_cheat_entry", false, 184, "IDKFA\xFF", 5, true},
                      CapacityCase{"paste_buffer", false, kPasteBuffer, "short", 665, false},
                      CapacityCase{"no_table_entry_zero", true, 0, "", 0, true},
                      CapacityCase{"no_table_paste_buffer", true, 1, "", 665, false}),
    [](const auto& info) { return std::string(info.param.label); });

class EntryEditorTest : public QuillonTest {
 protected:
  // Each test starts with a message that has five bytes free and a cheat whose five characters
  // fill its slot up to the terminator.
  void SetUp() override {
    MakeDoom19ShapedTable();
    state.table.texts[kMessage] = kMessageValue;
    state.table.texts[kCheat] = "ABCDE\xFF";
  }
  // Opens the editor on entry number, types keys and ends with endKey; then leaves the menu
  // without saving.
  void Edit(int number, const std::vector<std::string>& keys, const std::string& endKey = kEnter) {
    Goto(std::to_string(number));
    Key(kEnter);
    TypeAll(keys);
    Key(endKey);
  }
  // The exit includes the answer to the save question, which comes up once the table is changed.
  // Tests that expect the table to stay unchanged call ConfirmExit instead.
  void Run() {
    ExitWithoutSaving();
    RunMenu();
  }
  static std::vector<std::string> Chars(const std::string& text) {
    std::vector<std::string> keys;
    for (char c : text) keys.emplace_back(1, c);
    return keys;
  }
};

struct TypingCase {
  const char* label;
  bool insert;
  std::vector<std::string> keys;
  std::string visible;  // stored visible text of the message entry afterwards
};

void PrintTo(const TypingCase& c, std::ostream* out) {
  *out << c.label;
}

class MessageTypingCases : public EntryEditorTest,
                           public ::testing::WithParamInterface<TypingCase> {};

// A 25-byte slot holding 20 characters: five more can be typed in either mode, and with
// Insert off the cursor can still move back and overwrite.
TEST_P(MessageTypingCases, StayWithinTheSlot) {
  const TypingCase& c = GetParam();
  machine.keyboard.SetInsert(c.insert);
  Edit(kMessage, c.keys);
  Run();
  // Comparing all 25 bytes also checks the fill behind the visible text.
  EXPECT_EQ(state.table.texts[kMessage], Stored(c.visible, 25));
  EXPECT_TRUE(state.table.changed);
}

// In overwrite_when_full, 12345 fills offsets 20 to 24, two LEFT keys go back to offset 23, x and
// y replace 4 and 5, and z finds no room. With Insert on, a full slot refuses x even inside the
// text. A refused key is followed by "!" to show that typing goes on at the same place.
INSTANTIATE_TEST_SUITE_P(
    Keys, MessageTypingCases,
    ::testing::Values(
        TypingCase{"overwrite_five_more",
                   false,
                   {"1", "2", "3", "4", "5", "6", "7"},
                   "Twenty characters ok12345"},
        TypingCase{"insert_five_more",
                   true,
                   {"1", "2", "3", "4", "5", "6", "7"},
                   "Twenty characters ok12345"},
        TypingCase{"overwrite_when_full",
                   false,
                   {"1", "2", "3", "4", "5", kLeft, kLeft, "x", "y", "z"},
                   "Twenty characters ok123xy"},
        TypingCase{"insert_refused_when_full",
                   true,
                   {"1", "2", "3", "4", "5", kLeft, kLeft, "x"},
                   "Twenty characters ok12345"},
        TypingCase{"insert_inside", true, {kHome, "<", ">"}, "<>Twenty characters ok"},
        TypingCase{"ctrl_backspace_empties", false, {kCtrlBackspace}, ""},
        TypingCase{"ctrl_enter_is_byte_10", false, {kCtrlEnter, "!"}, "Twenty characters ok\n!"},
        TypingCase{"tab_refused", false, {kTab, "!"}, "Twenty characters ok!"},
        TypingCase{"alt_135_refused", false, {"\x87", "!"}, "Twenty characters ok!"},
        TypingCase{"code_page_letter_refused", false, {"\x84", "!"}, "Twenty characters ok!"},
        TypingCase{"ctrl_x_is_byte_0", false, {kCtrlX, "Z"}, "Twenty characters ok\0Z"s}),
    [](const auto& info) { return std::string(info.param.label); });

// Bytes that cannot be typed but that a patch or an executable put into a message stay there
// through an edit, so that a patch export writes them again.
TEST_F(EntryEditorTest, BytesThatCannotBeTypedStayThroughAnEdit) {
  state.table.texts[kMessage] = Stored("Tab\there \x81", 25);
  machine.keyboard.SetInsert(true);
  // The typed byte 0x81 is refused although the text already holds one, so "!" lands right behind
  // the old byte.
  Edit(kMessage, {"\x81", "!"});
  Run();
  EXPECT_EQ(state.table.texts[kMessage], Stored("Tab\there \x81!", 25));
}

struct CheatCase {
  const char* label;
  std::string value;
  std::vector<std::string> keys;
  std::string stored;
};

void PrintTo(const CheatCase& c, std::ostream* out) {
  *out << c.label;
}

class CheatTypingCases : public EntryEditorTest, public ::testing::WithParamInterface<CheatCase> {};

TEST_P(CheatTypingCases, KeepTheTailAndComeBackUpperCased) {
  const CheatCase& c = GetParam();
  state.table.texts[kCheat] = c.value;
  Edit(kCheat, c.keys);
  Run();
  EXPECT_EQ(state.table.texts[kCheat], c.stored);
}

// The tail moves up behind the new text and zero bytes keep the slot's size: Z, then 01 00 00 FF,
// then five zeros make the same 10 bytes as before. In parameter_tail_kept the room is 10 less 4,
// so x is the sixth and last letter and y is refused.
INSTANTIATE_TEST_SUITE_P(
    Keys, CheatTypingCases,
    ::testing::Values(CheatCase{"sixth_character_refused",
                                "ABCDE\xFF",
                                {kCtrlBackspace, "i", "d", "k", "f", "a", "q"},
                                "IDKFA\xFF"},
                      CheatCase{"parameter_tail_kept",
                                "IDCLEV\x01\0\0\xFF"s,
                                {kCtrlBackspace, "i", "d", "m", "u", "s", "x", "y"},
                                "IDMUSX\x01\0\0\xFF"s},
                      CheatCase{"shorter_text_gets_fill",
                                "IDCLEV\x01\0\0\xFF"s,
                                {kCtrlBackspace, "z"},
                                "Z\x01\0\0\xFF\0\0\0\0\0"s},
                      CheatCase{"tab_accepted", "AB\xFF\0\0"s, {kTab}, "AB\t\xFF\0"s},
                      CheatCase{"ctrl_enter_accepted", "AB\xFF\0\0"s, {kCtrlEnter}, "AB\n\xFF\0"s},
                      CheatCase{"alt_135_is_byte_8", "AB\xFF\0\0"s, {"\x87"}, "AB\b\xFF\0"s},
                      CheatCase{"key_symbol_accepted", "AB\xFF\0\0"s, {"\xC7"}, "AB\xC7\xFF\0"s},
                      CheatCase{"ctrl_x_refused", "AB\xFF\0\0"s, {kCtrlX, "c"}, "ABC\xFF\0"s},
                      CheatCase{"comma_refused", "AB\xFF\0\0"s, {",", "c"}, "ABC\xFF\0"s}),
    [](const auto& info) { return std::string(info.param.label); });

// A table file can hold a text longer than the 666 cells of the box: the cursor starts on the
// box's last cell, UP goes to the row above it, and the frame below the box stays as it was
// but for the note of the room.
TEST_F(EntryEditorTest, ATextLongerThanTheBoxKeepsTheCursorOffTheFrame) {
  std::string letters;
  for (int i = 0; i < 700; ++i) letters.push_back(static_cast<char>('a' + i % 26));
  state.table.texts[kMessage] = letters;
  std::string frameRow;
  Goto(std::to_string(kMessage));
  // The row is taken while the entry view still shows, and the note replaces as many characters as
  // it has, 11, so the row keeps its width.
  Then([&] { frameRow = Row(23).replace(4, 11, " 700/700 B "); });
  Key(kEnter);
  Then([&] {
    EXPECT_EQ(Row(23), frameRow);
    // The box has 9 rows of 74 cells, so row 22 starts at offset 8 * 74 = 592. Column 77 is left
    // out because the cursor stands there.
    EXPECT_EQ(Row(22, 4, 76), letters.substr(592, 73));
  });
  Key(kUp);
  Then([&] { EXPECT_EQ(Row(23), frameRow); });
  machine.keyboard.SetInsert(false);
  Key("!");  // overwrites the character of the cell above the last one: offset 591
  Then([&] { EXPECT_EQ(Row(23), frameRow); });
  Key(kEnter);
  Run();
  // The text past the box, from offset 666 on, must come through the edit as well.
  std::string expected = letters;
  expected[591] = '!';
  EXPECT_EQ(state.table.texts[kMessage], expected);
}

TEST_F(EntryEditorTest, ShowsOnlyTheVisibleTextUnderItsOwnTitle) {
  state.table.texts[kCheat] = "IDCLEV\x01\0\0\xFF"s;
  Goto(std::to_string(kCheat));
  Then([&] { EXPECT_EQ(Row(15, 4, 20), std::string(17, ' ')); });
  Key(kEnter);
  Then([&] {
    EXPECT_TRUE(Showing("ENTRY EDITOR"));
    EXPECT_FALSE(Showing("ENTRY VIEW"));
    EXPECT_EQ(state.helpContext, HelpContext::kEntryEditor);
    EXPECT_EQ(Row(14, 4, 9), "IDCLEV");
    // Column 10 is skipped because the cursor stands there, right behind the six letters. Tail
    // bytes, if drawn, would show from column 11 on.
    EXPECT_EQ(Row(14, 11, 20), std::string(10, ' '));
  });
  Key(kEscape);
  Then([&] { EXPECT_TRUE(Showing("ENTRY VIEW")); });
  Run();
}

TEST_F(EntryEditorTest, EscapeLeavesTheEntryAndChangedAsTheyWere) {
  for (bool changedBefore : {false, true}) {
    state.table.changed = changedBefore;
    Edit(kMessage, {kCtrlBackspace, "n", "e", "w"}, kEscape);
    ConfirmExit();
    // The save question comes only when the table was already changed. ScriptDone below would fail
    // if this answer were left over.
    if (changedBefore) Answer("N");
    RunMenu();
    EXPECT_EQ(state.table.texts[kMessage], kMessageValue);
    EXPECT_EQ(state.table.changed, changedBefore);
    EXPECT_TRUE(machine.keyboard.ScriptDone());
  }
}

TEST_F(EntryEditorTest, EnterWithoutChangesMarksARealEntryChanged) {
  // ENTER alone counts as a change, even with the same text; the paste buffer is the exception.
  Edit(kMessage, {});
  Run();
  EXPECT_EQ(state.table.texts[kMessage], kMessageValue);
  EXPECT_TRUE(state.table.changed);
}

TEST_F(EntryEditorTest, PasteBufferTakes665CharactersWithoutFillAndLeavesChangedAlone) {
  std::vector<std::string> keys = Chars(std::string(700, 'q'));
  // Emptying the buffer first makes all 665 stored characters come from the typed ones.
  keys.insert(keys.begin(), kCtrlBackspace);
  // A number past the end lands on the last entry, the paste buffer.
  Goto("999");
  Key(kEnter);
  TypeAll(keys);
  Then([&] {
    // Offset 664 is 8 * 74 + 72, so row 22, column 4 + 72 = 76. The 666th cell takes no text and
    // is left to the cursor.
    EXPECT_EQ(machine.screen.At(76, 22).character, 'q');  // the 665th character
    const std::uint8_t end = machine.screen.At(77, 22).character;
    EXPECT_TRUE(end == ' ' || end == 220 || end == 219) << int(end);
  });
  Key(kEnter);
  ConfirmExit();
  RunMenu();
  EXPECT_EQ(state.table.texts[kPasteBuffer], std::string(665, 'q'));
  EXPECT_FALSE(state.table.changed);
  EXPECT_TRUE(machine.keyboard.ScriptDone());
}

TEST_F(EntryEditorTest, ByteZeroTypedWithCtrlXEndsTheVisibleTextOfTheNextEdit) {
  Edit(kMessage, {kCtrlX, "Z"});
  // Byte 0 is at offset 20, hence column 24.
  Then([&] { EXPECT_EQ(machine.screen.At(24, 14).character, 177); });  // entry view
  Goto(std::to_string(kMessage));
  Key(kEnter);
  Then([&] {
    EXPECT_EQ(Row(14, 4, 23), "Twenty characters ok");
    EXPECT_NE(machine.screen.At(25, 14).character, 'Z');
  });
  Key("!");
  Key(kEnter);
  Run();
  // Z was behind the byte 0 and so outside the visible text; storing the second edit drops it and
  // fills the slot again.
  EXPECT_EQ(state.table.texts[kMessage], Stored("Twenty characters ok!", 25));
}

TEST_F(EntryEditorTest, NoTableEntryZeroTakesNothingButEnterMarksTheTableChanged) {
  // SetUp has already built a table, so it is replaced by an empty one and the file name goes with
  // it.
  state.table = model::EntryTable{};
  state.currentFile.clear();
  Key(kEnter);
  // Entry 0 has a capacity of 0 here, so each letter is refused.
  Text("abc");
  Key(kEnter);
  Then([&] {
    EXPECT_EQ(state.table.texts[0], "");
    EXPECT_TRUE(state.table.changed);
  });
  Key(kEscape);
  Answer("Y");
  Then([&] { EXPECT_TRUE(Showing("do you want to save it")); });
  Answer("Y");  // saving has nothing to save: no message, straight out
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
  EXPECT_TRUE(machine.speaker.tones.empty()) << "a message box was shown";
}

TEST_F(EntryEditorTest, NoTablePasteBufferCanBeEdited) {
  state.table = model::EntryTable{};
  // One step down from entry 0 is the paste buffer when there is no table.
  Key(kDown);
  Key(kEnter);
  Text("notes");
  Key(kEnter);
  ConfirmExit();
  RunMenu();
  EXPECT_EQ(state.table.texts[1], "notes");
  EXPECT_FALSE(state.table.changed);
  EXPECT_TRUE(machine.keyboard.ScriptDone());
}

}  // namespace
}  // namespace editor::test
