/*
 * Checks what RunGuarded does with a body that throws, one that returns normally and one that runs
 * the whole editor. The fixture's two callbacks record when the terminal is released and what is
 * printed, so the tests can compare the order of the two as well as the exit status and the final
 * screen.
 */
#include "editor/fatal_error.h"

#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <string>

#include "editor/quillon_fixture.h"
#include "editor/quillon_start.h"

namespace editor::test {
namespace {

class FatalErrorTest : public QuillonTest {
 protected:
  std::ostringstream message;
  std::string messageWhenReleased = "not released";
  // The first callback copies the message as it stands at release: an empty copy proves that the
  // release came before the printing, and "not released" that it never came.
  FatalErrorExit fatalExit{[this] { messageWhenReleased = message.str(); },
                           [this]() -> std::ostream& { return message; }};
};

TEST_F(FatalErrorTest, GivesTheTerminalBackThenPrintsTheCodeAndBeeps) {
  // Leaves a saved region open at the time of the failure; the blank row 2 below shows that it was
  // not restored.
  drawing.SaveRegion(6, 1, 1, 80, 25);
  const int status = RunGuarded(console, fatalExit, [] { throw std::bad_alloc(); });
  EXPECT_EQ(status, 7);
  EXPECT_EQ(messageWhenReleased, "") << "the terminal was given back after printing";
  EXPECT_EQ(message.str(), "PROGRAM TERMINATED DUE TO ERROR 7\n");
  EXPECT_EQ(machine.speaker.tones.size(), 1u);
  EXPECT_EQ(Row(1, 1, 34), "PROGRAM TERMINATED DUE TO ERROR 7 ");
  EXPECT_EQ(Attr(1, 1), platform::MakeAttribute(12, 0));
  EXPECT_EQ(Row(2), std::string(80, ' ')) << "the saved screen was put back";
  EXPECT_EQ(Attr(80, 25), platform::MakeAttribute(7, 0));
  EXPECT_EQ(machine.screen.CursorRow(), 2);
  EXPECT_EQ(machine.screen.CursorColumn(), 1);
}

TEST_F(FatalErrorTest, NothingHappensWithoutAFailure) {
  bool ran = false;
  EXPECT_EQ(RunGuarded(console, fatalExit, [&] { ran = true; }), 0);
  EXPECT_TRUE(ran);
  EXPECT_EQ(messageWhenReleased, "not released");
  EXPECT_EQ(message.str(), "");
  EXPECT_TRUE(machine.speaker.tones.empty());
}

// A failure deep inside the running editor (here the key script running out while the menu
// polls) ends there too.
TEST_F(FatalErrorTest, FailuresInsideTheEditorEndThere) {
  WriteExe("DOOM.EXE", "DOOM 1.9");
  // The script holds a single DOWN, so the menu then polls without input until this limit turns
  // the wait into failure 51. The selection at entry 1 shows that the key was handled first.
  machine.keyboard.set_idle_limit(1000);
  Key(kDown);
  const int status =
      RunGuarded(console, fatalExit, [&] { RunQuillon(state, {dir.File("DOOM.EXE")}); });
  EXPECT_EQ(status, 51);
  EXPECT_EQ(message.str(), "PROGRAM TERMINATED DUE TO ERROR 51\n");
  EXPECT_EQ(state.selectedEntry, 1);
}

}  // namespace
}  // namespace editor::test
