// Every window the editor opens, driven open as a user opens it: its title sits on the top frame
// row between the corners, with frame line on both sides, so it never covers a corner, never
// reaches outside the region the window saved, and is never cut.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor/quillon_fixture.h"
#include "support/file_bytes.h"

namespace editor::test {
namespace {

const std::string kF7 = platform::key::Extended(platform::key::kF7);
const std::string kF8 = platform::key::Extended(platform::key::kF8);

constexpr std::uint8_t kTopLeft = 218, kTopRight = 191, kLine = 196;

// DOOM.EXE loaded from the test directory (the working folder), base/BASE.EXE beside it, and
// the browser in base/.
class WindowTitlesTest : public QuillonTest {
 public:
  // The key script, for the windows' tables.
  void Press(const std::string& key) { Key(key); }
  void Reply(const std::string& key) { Answer(key); }
  void Type(const std::string& text) { Text(text); }

 protected:
  void SetUp() override {
    oldDirectory_ = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    std::filesystem::create_directories(dir.File("base"));
    const std::string doom = WriteExe("DOOM.EXE", "DOOM 1.9", 4);
    support::WriteFileBytes(dir.File("base/BASE.EXE"), support::ReadFileBytes(doom));
    LoadExe(doom);
    state.loadSavePath = dir.File("base") + "/";
  }
  void TearDown() override { std::filesystem::current_path(oldDirectory_); }

  // The title on the window's top row: the cells between the corners that are no frame line.
  void ExpectTitleInside(const char* window, int left, int top, int right) {
    const platform::TextScreen& screen = machine.screen;
    EXPECT_EQ(screen.At(left, top).character, kTopLeft) << window << ": the left corner";
    EXPECT_EQ(screen.At(right, top).character, kTopRight) << window << ": the right corner";
    int first = 0, last = 0;
    for (int column = left + 1; column < right; ++column) {
      if (screen.At(column, top).character == kLine) continue;
      if (first == 0) first = column;
      last = column;
    }
    ASSERT_GT(first, 0) << window << ": no title on row " << top;
    EXPECT_GT(first, left + 1) << window << ": \"" << Row(top, first, last)
                               << "\" leaves no line after the left corner";
    EXPECT_LT(last, right - 1) << window << ": \"" << Row(top, first, last)
                               << "\" leaves no line before the right corner";
  }

 private:
  std::filesystem::path oldDirectory_;
};

struct Window {
  const char* name;
  int left, top, right;
  std::function<void(WindowTitlesTest&)> open;   // keys from the entry menu to the window
  std::function<void(WindowTitlesTest&)> close;  // keys from the window back to the menu
};

auto Keys(std::vector<std::string> keys) {
  return [keys](WindowTitlesTest& t) {
    for (const std::string& key : keys) t.Press(key);
  };
}
auto AnswerWith(const std::string& key) {
  return [key](WindowTitlesTest& t) { t.Reply(key); };
}
const auto kNothing = [](WindowTitlesTest&) {};

const std::vector<Window>& Windows() {
  static const std::vector<Window> windows = {
      {"the entry list panel", 3, 3, 78, kNothing, kNothing},
      {"the entry view panel", 3, 13, 78, kNothing, kNothing},
      {"the entry editor", 3, 13, 78, Keys({kEnter}), Keys({kEscape})},
      {"the help window", 3, 3, 78, Keys({kF1}), AnswerWith(kEscape)},
      {"the path prompt", 20, 9, 60, Keys({kF2}), Keys({kEscape})},
      {"the goto prompt", 20, 9, 60, Keys({"g"}), Keys({kEscape})},
      {"the exit question", 20, 9, 60, Keys({kEscape}), AnswerWith("N")},
      {"F3's browser", 10, 2, 34, Keys({kF3}), Keys({kEscape})},
      {"F4's browser", 10, 2, 34, Keys({kF4}), Keys({kEscape})},
      {"F5's browser", 10, 2, 34, Keys({kF5}), Keys({kEscape})},
      {"F6's prompt", 20, 9, 60, Keys({kF6}), Keys({kEscape})},
      {"F7's browser", 10, 2, 34, Keys({kF7}), Keys({kEscape})},
      {"F8's browser", 10, 2, 34, Keys({kF8}), Keys({kEscape})},
      {"W's browser", 10, 2, 34, Keys({"w"}), Keys({kEscape})},
      {"M's browser", 10, 2, 34, Keys({"m"}), Keys({kEscape})},
      {"F's prompt", 20, 9, 60, Keys({"f"}), Keys({kEscape})},
      {"the message box of a search that finds nothing", 2, 8, 79,
       [](WindowTitlesTest& t) {
         t.Press("f");
         t.Type("no entry holds this");
         t.Press(kEnter);
       },
       AnswerWith(kEnter)},
      {"F8's patch name prompt", 20, 9, 60, Keys({kF8, kEnter}), Keys({kEscape})},
      {"the message box of an export", 2, 8, 79,
       [](WindowTitlesTest& t) {
         t.Press(kF8);
         t.Press(kEnter);
         t.Press(kCtrlBackspace);
         t.Type("titles");
         t.Press(kEnter);
       },
       AnswerWith(kEnter)},
  };
  return windows;
}

TEST_F(WindowTitlesTest, EveryTitleFitsBetweenTheCornersOfItsWindow) {
  for (const Window& window : Windows()) {
    window.open(*this);
    Then(
        [this, &window] { ExpectTitleInside(window.name, window.left, window.top, window.right); });
    window.close(*this);
  }
  ConfirmExit();
  RunMenu();
  EXPECT_TRUE(machine.keyboard.ScriptDone()) << "a window's keys were not all taken";
}

}  // namespace
}  // namespace editor::test
