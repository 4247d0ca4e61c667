#include "editor/title_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "browser/editor_fixture.h"

namespace editor {
namespace {

using namespace editor::testing;

// A time of day that moves on by step at every reading and by the time slept on it (and a
// microsecond, as a real sleep ends a little late), and falls back to 0 at midnight. It gives
// up after very many readings, so a wait that never ends fails the test instead of hanging it.
class SteppingClock : public platform::Clock {
 public:
  explicit SteppingClock(double start, double step = 0.01) : now_(start), step_(step) {}
  double SecondsSinceMidnight() override {
    if (++readings_ > 1000000) throw std::runtime_error("the clock was read without end");
    if (onRead) onRead(now_);
    const double reading = now_;
    now_ = std::fmod(now_ + step_, 86400.0);
    return reading;
  }
  void Sleep(double seconds) override {
    if (seconds > 0) now_ = std::fmod(now_ + seconds + 1e-6, 86400.0);
  }
  long readings() const { return readings_; }
  std::function<void(double)> onRead;

 private:
  double now_;
  double step_;
  long readings_ = 0;
};

struct Frame {
  Screenshot cells;
  double time;
};

// The title on a headless screen, with every finished frame captured: a frame is complete
// when the clock is read after the screen changed.
struct TitleFixture {
  explicit TitleFixture(double start = 1000.0, double step = 0.01) : clock(start, step) {
    FillPattern(machine.screen);
    clock.onRead = [this](double now) {
      if (machine.screen.Revision() == seenRevision) return;
      seenRevision = machine.screen.Revision();
      frames.push_back({Shot(machine.screen), now});
    };
  }
  void Play(TitleMode mode) {
    seenRevision = machine.screen.Revision();
    ShowTitle(drawing, clock, mode);
    if (machine.screen.Revision() != seenRevision) frames.push_back({Shot(machine.screen), -1});
  }

  platform::HeadlessConsole machine;
  SteppingClock clock;
  screen::Drawing drawing{machine.console()};
  std::uint64_t seenRevision = 0;
  std::vector<Frame> frames;
};

Cell At(const Screenshot& shot, int column, int row) {
  return support::CellOf(shot, column, row);
}

std::string RowText(const Screenshot& shot, int row, int from, int to) {
  std::string text;
  for (int column = from; column <= to; ++column) text.push_back(At(shot, column, row).character);
  return text;
}

struct FrameGeometry {
  int k, left, right, top, bottom, firstLine, textLeft, textRight;
};

const FrameGeometry kGeometry[] = {
    {1, 36, 44, 1, 9, 6, 40, 40},  {2, 33, 47, 2, 10, 5, 37, 43}, {3, 30, 50, 3, 11, 4, 34, 46},
    {4, 27, 53, 4, 12, 3, 31, 49}, {5, 24, 56, 5, 13, 2, 28, 52}, {6, 21, 59, 6, 14, 1, 25, 55},
    {7, 18, 62, 7, 15, 0, 22, 58}, {8, 15, 65, 8, 16, 0, 19, 61},
};

class TitleFrames : public ::testing::TestWithParam<TitleMode> {};

TEST_P(TitleFrames, BoxGrowsAndTextScrollsIntoPlace) {
  const TitleMode mode = GetParam();
  TitleFixture f;
  f.Play(mode);
  ASSERT_EQ(f.frames.size(), 8u);
  const auto lines = TitleLines(mode);
  const Cell black{' ', MakeAttribute(0, 0)};
  for (const FrameGeometry& g : kGeometry) {
    SCOPED_TRACE("frame " + std::to_string(g.k));
    const Screenshot& shot = f.frames[g.k - 1].cells;
    const std::uint8_t frameAttr = MakeAttribute(9, 1);
    EXPECT_EQ(At(shot, g.left, g.top), (Cell{218, frameAttr}));
    EXPECT_EQ(At(shot, g.right, g.top), (Cell{191, frameAttr}));
    EXPECT_EQ(At(shot, g.left, g.bottom), (Cell{192, frameAttr}));
    EXPECT_EQ(At(shot, g.right, g.bottom), (Cell{217, frameAttr}));
    // Everything outside the box is cleared to black.
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const bool inBox = column >= g.left && column <= g.right && row >= g.top && row <= g.bottom;
        if (!inBox) {
          ASSERT_EQ(At(shot, column, row), black) << column << "," << row;
        }
      }
    }
    // Text rows: line firstLine + n on row top + 2 + n, cut to the text columns.
    const int width = g.textRight - g.textLeft + 1;
    for (int row = g.top + 1; row < g.bottom; ++row) {
      std::string expected;
      const int line = g.firstLine + row - (g.top + 2);
      if (row >= g.top + 2 && line < static_cast<int>(lines.size())) {
        expected = std::string(lines[line].text.substr(0, width));
      }
      expected.resize(g.right - g.left - 1, ' ');
      expected.insert(0, std::string(g.textLeft - g.left - 1, ' '));
      expected.resize(g.right - g.left - 1);
      EXPECT_EQ(RowText(shot, row, g.left + 1, g.right - 1), expected) << "row " << row;
    }
  }
  // The last frame stays; each frame was held for more than 0.05 s.
  EXPECT_EQ(f.frames.back().cells, Shot(f.machine.screen));
  for (std::size_t i = 1; i + 1 < f.frames.size(); ++i) {
    EXPECT_GT(f.frames[i].time - f.frames[i - 1].time, 0.05) << i;
    EXPECT_LT(f.frames[i].time - f.frames[i - 1].time, 0.1) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, TitleFrames,
                         ::testing::Values(TitleMode::kStartUp, TitleMode::kExitPanel));

// The colour a line sets stays in effect for the lines and frames after it.
TEST(TitleBox, ExitPanelColoursCarryOver) {
  TitleFixture f;
  f.Play(TitleMode::kExitPanel);
  ASSERT_EQ(f.frames.size(), 8u);
  struct Expect {
    int frame, column, row, colour;
  };
  const Expect expectations[] = {
      {5, 28, 7, 11},  {5, 30, 9, 11},                    // third support line, contact
      {6, 25, 8, 11},  {6, 25, 9, 11},  {6, 27, 11, 11},  // second and third, contact
      {7, 22, 9, 14},  {7, 22, 10, 14}, {7, 22, 11, 14}, {7, 24, 13, 11},
      {8, 19, 10, 14}, {8, 19, 11, 14}, {8, 19, 12, 14}, {8, 21, 14, 11},
  };
  for (const Expect& e : expectations) {
    const Cell cell = At(f.frames[e.frame - 1].cells, e.column, e.row);
    EXPECT_NE(cell.character, ' ') << "frame " << e.frame << " " << e.column << "," << e.row;
    EXPECT_EQ(cell.attribute, MakeAttribute(e.colour, 1))
        << "frame " << e.frame << " " << e.column << "," << e.row;
  }
}

TEST(TitleBox, FinalTitleFrame) {
  TitleFixture f;
  f.Play(TitleMode::kStartUp);
  const Screenshot& last = f.frames.back().cells;
  EXPECT_EQ(RowText(last, 10, 19, 30), "Quillon 2.11");
  EXPECT_EQ(At(last, 19, 10).attribute, MakeAttribute(14, 1));
  EXPECT_EQ(RowText(last, 11, 16, 64), std::string(49, ' '));
  EXPECT_EQ(At(last, 19, 12).attribute, MakeAttribute(9, 1));
  EXPECT_EQ(At(last, 19, 13).attribute, MakeAttribute(9, 1));
  EXPECT_NE(At(last, 19, 12).character, ' ');
  EXPECT_NE(At(last, 19, 13).character, ' ');
}

TEST(TitleBox, TextsFitTheBox) {
  for (TitleMode mode : {TitleMode::kStartUp, TitleMode::kExitPanel}) {
    const auto lines = TitleLines(mode);
    EXPECT_LE(lines.size(), 5u);
    for (const TitleLine& line : lines) EXPECT_LE(line.text.size(), 43u) << line.text;
  }
  EXPECT_EQ(TitleLines(TitleMode::kStartUp)[0].text, "Quillon 2.11");
  EXPECT_EQ(TitleLines(TitleMode::kExitPanel)[4].text.substr(0, 3), "  t");
}

// On a clock that stands still unless slept on, each frame is held by one sleep until its
// time is up, not by reading the clock over and over.
TEST(TitleBox, FrameWaitsSleepUntilTheFramesTime) {
  TitleFixture f(1000.0, 0.0);
  f.Play(TitleMode::kStartUp);
  ASSERT_EQ(f.frames.size(), 8u);
  for (std::size_t i = 1; i + 1 < f.frames.size(); ++i) {
    const double held = f.frames[i].time - f.frames[i - 1].time;
    EXPECT_GT(held, 0.05) << i;
    EXPECT_LT(held, 0.0501) << i;
  }
  EXPECT_LE(f.clock.readings(), 8 * 3)
      << "the frame start, then the time before and after the sleep";
}

TEST(TitleBox, FrameWaitEndsWhenTheClockPassesMidnight) {
  TitleFixture f(86399.97);
  f.Play(TitleMode::kStartUp);
  EXPECT_EQ(f.frames.size(), 8u);
}

// HoldTitle runs on the headless console's own clock, which moves while the keyboard is polled.
struct HoldFixture {
  HoldFixture() { machine.clock.Set(1000.0); }
  void Hold() { HoldTitle(machine.keyboard, machine.clock); }
  platform::HeadlessConsole machine;
};

TEST(HoldTitle, AKeyEndsTheHoldAndIsDropped) {
  HoldFixture f;
  f.machine.keyboard.Idle(100);
  f.machine.keyboard.TypeText("xy");
  f.Hold();
  EXPECT_NEAR(f.machine.clock.SecondsSinceMidnight(), 1001.0, 0.05);
  EXPECT_EQ(f.machine.keyboard.ReadKey(), "y");
}

TEST(HoldTitle, EndsAfterFiveSecondsWithoutAKey) {
  HoldFixture f;
  f.machine.keyboard.Idle(1000);
  f.machine.keyboard.Type("x");
  f.Hold();
  const double elapsed = f.machine.clock.SecondsSinceMidnight() - 1000.0;
  EXPECT_GT(elapsed, 5.0);
  EXPECT_LT(elapsed, 5.1);
  EXPECT_FALSE(f.machine.keyboard.ScriptDone());  // the later key is still to come
}

TEST(HoldTitle, MidnightStartsTheFiveSecondsAgain) {
  HoldFixture f;
  f.machine.clock.Set(86399.0);
  f.machine.keyboard.Idle(50);
  f.machine.keyboard.Then([&] { f.machine.clock.Set(0.25); });
  f.machine.keyboard.Idle(3000);
  f.machine.keyboard.Type("x");
  f.Hold();
  const double now = f.machine.clock.SecondsSinceMidnight();
  EXPECT_GT(now, 5.25);
  EXPECT_LT(now, 5.4);
}

}  // namespace
}  // namespace editor
