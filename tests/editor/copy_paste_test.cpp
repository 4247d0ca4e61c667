/*
 * Plays the copy and paste keys through the entry menu and checks what lands in the table. Each
 * test first queues keys and Then blocks; RunMenu plays them, so checks inside Then see the state
 * midway and checks after RunMenu see the end result. The paste buffer is itself a text of that
 * table, number 185. How much a paste can write depends on the target: a message takes its whole
 * slot, a cheat only the bytes before its tail.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "editor/entry_menu.h"
#include "editor/file_commands.h"
#include "editor/quillon_fixture.h"
#include "screen/glyphs.h"

namespace editor::test {
namespace {

using namespace std::string_literals;

constexpr int kMessage = 5;
constexpr int kCheat = 170;
constexpr int kPasteBuffer = 185;
const std::string kCheatValue = "IDCLEV\x01\0\0\xFF"s;  // 10 bytes: 6 visible, a 4-byte tail

class CopyPasteTest : public QuillonTest {
 protected:
  void SetUp() override {
    MakeDoom19ShapedTable();
    state.table.texts[kMessage] = Stored("Twenty characters ok", 25);
    state.table.texts[kCheat] = kCheatValue;
  }
  // Sets the buffer directly instead of by a copy, so a case can paste any text. The assignment
  // takes effect at once, while the keys wait for RunMenu.
  void PasteInto(int number, const std::string& pasteBuffer) {
    state.table.texts[kPasteBuffer] = pasteBuffer;
    Goto(std::to_string(number));
    Key("p");
  }
};

TEST_F(CopyPasteTest, CopyOfACheatEntryTakesOnlyItsVisibleText) {
  Goto(std::to_string(kCheat));
  Key("C");
  Then([&] {
    EXPECT_EQ(state.table.texts[kPasteBuffer], "IDCLEV");
    EXPECT_EQ(state.table.texts[kCheat], kCheatValue);
    EXPECT_FALSE(state.table.changed);
  });
  // 999 lies past the last entry, so the goto lands on the paste buffer, whose view shows six
  // letters and no tail.
  Goto("999");
  Then([&] { EXPECT_EQ(Row(14, 4, 12), "IDCLEV   "); });
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
}

TEST_F(CopyPasteTest, CopyOfAMessageEntryDropsTheZeroFill) {
  Goto(std::to_string(kMessage));
  Key("c");
  ConfirmExit();
  RunMenu();
  EXPECT_EQ(state.table.texts[kPasteBuffer], "Twenty characters ok");
}

struct PasteCase {
  const char* label;
  int target;
  std::string pasteBuffer;
  std::string expected;
};

void PrintTo(const PasteCase& c, std::ostream* out) {
  *out << c.label;
}

class PasteCases : public CopyPasteTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteCases, CutsToTheTargetsCapacityAndKeepsItsLengthAndTail) {
  const PasteCase& c = GetParam();
  PasteInto(c.target, c.pasteBuffer);
  Then([&] {
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(machine.screen.At(4 + static_cast<int>(i), 14).character,
                screen::ShownCharacter(c.expected[i]))
          << "entry view cell " << i;
    }
  });
  Key(kEscape);
  Answer("Y");
  Answer("N");  // the table has changed: do not save
  RunMenu();
  EXPECT_EQ(state.table.texts[c.target], c.expected);
  EXPECT_TRUE(state.table.changed);
  EXPECT_EQ(state.table.texts[kPasteBuffer], c.pasteBuffer) << "the paste buffer stays";
}

// The entry keeps its byte count: new text, old tail, then zeros. The cheat has 10 bytes and a
// 4-byte tail, so 6 letters fit: abcdefghij is cut to ABCDEF, while ab leaves 4 zeros behind the
// tail.
INSTANTIATE_TEST_SUITE_P(
    Targets, PasteCases,
    ::testing::Values(
        PasteCase{"short_text_into_message", kMessage, "Hello", Stored("Hello", 25)},
        PasteCase{"long_text_into_message", kMessage, "This text is much longer than the slot",
                  "This text is much longer "},
        PasteCase{"cheat_is_upper_cased_keeping_tail", kCheat, "ab", "AB\x01\0\0\xFF\0\0\0\0"s},
        PasteCase{"long_text_into_cheat", kCheat, "abcdefghij", "ABCDEF\x01\0\0\xFF"s},
        PasteCase{"not_filtered_by_character_set", kCheat, "a,b{", "A,B{\x01\0\0\xFF\0\0"s},
        PasteCase{"empty_paste_buffer_empties_entry", kMessage, "", std::string(25, '\0')}),
    [](const auto& info) { return std::string(info.param.label); });

// The text is in place before the menu runs, so the changed mark can only come from the paste.
TEST_F(CopyPasteTest, PasteOntoThePasteBufferKeepsItButMarksTheTableChanged) {
  PasteInto(kPasteBuffer, "clipboard text");
  Then([&] {
    EXPECT_EQ(state.table.texts[kPasteBuffer], "clipboard text");
    EXPECT_TRUE(state.table.changed);
  });
  Key(kEscape);
  Answer("Y");
  Then([&] { EXPECT_TRUE(Showing("do you want to save it")) << Row(11); });
  Answer("N");
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone());
}

}  // namespace
}  // namespace editor::test
