#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "platform/devices.h"
#include "screen/dialogs.h"
#include "screen/drawing.h"
#include "support/key_texts.h"
#include "support/patterned_screen.h"
#include "support/temp_dir.h"

namespace editor::test {

using namespace support::keys;

// A time of day that moves on a little at every reading and by the time slept on it. It is
// the clock the scripted keyboard moves while idle.
class TickingClock : public platform::Clock {
 public:
  explicit TickingClock(platform::FakeClock& time) : time_(time) {}
  double SecondsSinceMidnight() override {
    time_.Advance(0.001);
    return time_.SecondsSinceMidnight();
  }
  void Sleep(double seconds) override { time_.Sleep(seconds); }

 private:
  platform::FakeClock& time_;
};

// The editor on a headless machine whose screen starts patterned (as the user's screen), with a
// temporary directory for the files of a test.
class QuillonTest : public ::testing::Test, protected support::PatternedMachine {
 protected:
  QuillonTest();

  // Keys for the script.
  void Key(const std::string& keyText) { machine.keyboard.Type(keyText); }
  void Text(const std::string& text) { machine.keyboard.TypeText(text); }
  // The key for a window that drops a key typed before it showed (questions, message boxes,
  // help pages, the exit panel): the program polls once idly before it comes.
  void Answer(const std::string& keyText) {
    machine.keyboard.Idle(1);
    Key(keyText);
  }
  // Runs once every key before it has been read, while the program waits for the next one.
  void Then(std::function<void()> action) { machine.keyboard.Then(std::move(action)); }
  // G with the number typed over the proposal, then ENTER.
  void Goto(const std::string& number) {
    Key("g");
    Key(kCtrlBackspace);
    Text(number);
    Key(kEnter);
  }
  // ESCAPE, yes, and no to saving the changed table.
  void ExitWithoutSaving() {
    ConfirmExit();
    Answer("N");
  }
  // ESCAPE and yes: leaves the menu when the table is unchanged.
  void ConfirmExit() {
    Key(kEscape);
    Answer("Y");
  }

  // A synthetic executable of the named version in the test directory; its full name.
  std::string WriteExe(const std::string& name, const std::string& versionName, int seed = 1);
  // A table shaped like DOOM 1.9 (messages 0 to 167, cheats 168 to 184, the paste buffer 185)
  // whose entries are all empty, for tests that set the entries they look at.
  void MakeDoom19ShapedTable();
  // Loads an executable the way a command-line load does.
  void LoadExe(const std::string& fileName);

  // The menu as start-up shows it, run until the script leaves it.
  void RunMenu();

  // The text of a list row (columns 4 to 77) without its trailing blanks.
  std::string ListRow(int row) const;
  // The text area of the question window (rows 11 to 13, columns 24 to 56) read as one text.
  std::string QuestionText() const { return Row(11, 24, 56) + Row(12, 24, 56) + Row(13, 24, 56); }
  // Whether a text shows on one screen row.
  bool Showing(const std::string& title) const;

  TickingClock clock{machine.clock};
  platform::Console console{machine.screen, machine.keyboard, clock, machine.speaker,
                            machine.palette};
  screen::Drawing drawing{console};
  screen::Dialogs dialogs{drawing, console};
  EditorState state{console, drawing, dialogs};
  support::TempDir dir;
};

// The entry text "<visible><tail>" followed by zero fill up to length.
std::string Stored(const std::string& text, std::size_t length);

}  // namespace editor::test
