#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "platform/devices.h"
#include "platform/headless_console.h"
#include "screen/screen_kit.h"
#include "support/temp_dir.h"

namespace editor::test {

inline const std::string kEnter(1, platform::key::kEnter);
inline const std::string kEscape(1, platform::key::kEscape);
inline const std::string kCtrlEnter(1, platform::key::kCtrlEnter);
inline const std::string kCtrlBackspace(1, platform::key::kCtrlBackspace);
inline const std::string kCtrlX(1, platform::key::kCtrlX);
inline const std::string kTab(1, '\t');
inline const std::string kUp = platform::key::Extended(platform::key::kUp);
inline const std::string kDown = platform::key::Extended(platform::key::kDown);
inline const std::string kLeft = platform::key::Extended(platform::key::kLeft);
inline const std::string kHome = platform::key::Extended(platform::key::kHome);
inline const std::string kEnd = platform::key::Extended(platform::key::kEnd);
inline const std::string kPgUp = platform::key::Extended(platform::key::kPgUp);
inline const std::string kPgDn = platform::key::Extended(platform::key::kPgDn);
inline const std::string kF1 = platform::key::Extended(platform::key::kF1);
inline const std::string kF2 = platform::key::Extended(platform::key::kF2);
inline const std::string kF3 = platform::key::Extended(platform::key::kF3);
inline const std::string kF4 = platform::key::Extended(platform::key::kF4);
inline const std::string kF5 = platform::key::Extended(platform::key::kF5);
inline const std::string kF6 = platform::key::Extended(platform::key::kF6);
inline const std::string kCtrlF1 = platform::key::Extended(platform::key::kCtrlF1);

// A time of day that moves on a little at every reading, so that the title's frame waits and
// the edit box's blink pass in tests. It is the clock the scripted keyboard moves while idle.
class TickingClock : public platform::Clock {
 public:
  explicit TickingClock(platform::FakeClock& time) : time_(time) {}
  double SecondsSinceMidnight() override {
    time_.Advance(0.001);
    return time_.SecondsSinceMidnight();
  }

 private:
  platform::FakeClock& time_;
};

// The editor on a headless machine whose screen starts patterned (as the user's screen), with a
// temporary directory for the files of a test.
class QuillonTest : public ::testing::Test {
 protected:
  QuillonTest();

  // Keys for the script.
  void Key(const std::string& keyText) { machine.keyboard.Type(keyText); }
  void Keys(const std::vector<std::string>& keyTexts) {
    for (const std::string& keyText : keyTexts) Key(keyText);
  }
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

  std::string Row(int row, int from = 1, int to = 80) const {
    return machine.RowText(row, from, to);
  }
  // The text of a list row (columns 4 to 77) without its trailing blanks.
  std::string ListRow(int row) const;
  std::uint8_t Attr(int column, int row) const { return machine.screen.At(column, row).attribute; }
  // The text area of the question window (rows 11 to 13, columns 24 to 56) read as one text.
  std::string QuestionText() const { return Row(11, 24, 56) + Row(12, 24, 56) + Row(13, 24, 56); }
  // Whether a text shows on one screen row.
  bool Showing(const std::string& title) const;

  platform::HeadlessConsole machine;
  TickingClock clock{machine.clock};
  platform::Console console{machine.screen, machine.keyboard, clock, machine.speaker,
                            machine.palette};
  screen::ScreenKit kit{console};
  EditorState state{kit};
  support::TempDir dir;
};

// The entry text "<visible><tail>" followed by zero fill up to length.
std::string Stored(const std::string& text, std::size_t length);

}  // namespace editor::test
