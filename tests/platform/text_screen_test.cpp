#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include "platform/headless_console.h"

namespace platform {
namespace {

TEST(TextScreen, AttributeHoldsForegroundBackgroundAndBlink) {
  EXPECT_EQ(MakeAttribute(14, 1), 0x1E);
  EXPECT_EQ(MakeAttribute(30, 4), 0xCE);  // blinking yellow on red
  EXPECT_EQ(MakeAttribute(15, 7), 0x7F);
}

TEST(TextScreen, WritingTheLastCellNeverScrolls) {
  TextScreen screen;
  screen.SetColours(11, 1);
  screen.PlaceCursor(1, 1);
  screen.WriteCharacter('T');
  screen.PlaceCursor(80, 25);
  screen.WriteCharacter('X');
  EXPECT_EQ(screen.At(1, 1).character, 'T');
  EXPECT_EQ(screen.At(80, 25), (Cell{'X', 0x1B}));
  EXPECT_EQ(screen.CursorRow(), 25);
}

TEST(TextScreen, WritingPastColumn80GoesToTheNextRow) {
  TextScreen screen;
  screen.PlaceCursor(80, 3);
  screen.WriteCharacter('a');
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 4);
}

TEST(TextScreen, RevisionMovesOnlyOnChange) {
  TextScreen screen;
  auto before = screen.Revision();
  screen.Set(5, 5, screen.At(5, 5));
  EXPECT_EQ(screen.Revision(), before);
  screen.Set(5, 5, Cell{'z', 0x07});
  EXPECT_GT(screen.Revision(), before);
}

TEST(ScriptedKeyboard, IdlePollsMoveTheClockAndRunOutLoudly) {
  HeadlessConsole machine;
  machine.keyboard.set_idle_limit(10);
  machine.keyboard.Type("a");
  double start = machine.clock.SecondsSinceMidnight();
  EXPECT_EQ(machine.keyboard.ReadKey(), "a");
  EXPECT_EQ(machine.keyboard.ReadKey(), "");
  EXPECT_GT(machine.clock.SecondsSinceMidnight(), start);
  EXPECT_THROW(
      {
        for (int i = 0; i < 20; ++i) machine.keyboard.ReadKey();
      },
      KeyScriptExhausted);
}

TEST(ScriptedKeyboard, InsKeyFlipsTheToggle) {
  HeadlessConsole machine;
  machine.keyboard.TypeExtended(key::kIns);
  EXPECT_FALSE(machine.keyboard.InsertActive());
  EXPECT_TRUE(key::IsExtended(machine.keyboard.ReadKey(), key::kIns));
  EXPECT_TRUE(machine.keyboard.InsertActive());
}

}  // namespace
}  // namespace platform
