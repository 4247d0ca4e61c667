#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "port_session.h"
#include "support/temp_dir.h"

// The harness itself: the port runs, takes keys, and both ways of capturing its frame see it.
namespace gameview_port {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
// The HUD message line and what may hang below it; the view's rows below it stay as they were.
constexpr int kBelowTheMessage = 16;

class PortCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string skip = PortSession::SkipMessage(); !skip.empty()) GTEST_SKIP() << skip;
  }
  support::TempDir dir;
};

// The number of pixels above the status bar where the screenshot's colours, as the window
// shows them, are not the display's.
int PixelsUnlike(const PalettedPng& screenshot, const Frame& display) {
  int unlike = 0;
  for (int y = 0; y < PortSession::kStatusBarTop; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint8_t* rgb = &screenshot.palette[3 * std::size_t{screenshot.frame.At(x, y)}];
      if (DisplayedColour(rgb[0], rgb[1], rgb[2]) != display.At(x, y)) ++unlike;
    }
  }
  return unlike;
}

TEST_F(PortCaptureTest, TheScreenshotAndTheDisplayShowTheFrameAndFollowTheKeys) {
  PortSession port(dir.path(), "");
  ASSERT_EQ(port.Failure(), "") << port.Logs();
  std::string error;
  const std::optional<Frame> level = port.PausedLevel(error);
  ASSERT_TRUE(level) << error << "\n" << port.Logs();
  ASSERT_EQ(level->width, kWidth);
  ASSERT_EQ(level->height, kHeight);

  // The window shows the screenshot's indices in the port's colours.
  const std::optional<PalettedPng> shot = port.Screenshot(error);
  ASSERT_TRUE(shot) << error << "\n" << port.Logs();
  ASSERT_EQ(shot->frame.width, kWidth);
  ASSERT_EQ(shot->frame.height, kHeight);
  EXPECT_EQ(PixelsUnlike(*shot, *level), 0);

  // The quit prompt is on the display, and gone again once it is refused.
  const std::optional<Frame> before = port.Display(error);
  ASSERT_TRUE(before) << error;
  ASSERT_TRUE(port.Key("F10"));
  const std::optional<Frame> prompt = port.DisplayChangedFrom(*before, error);
  ASSERT_TRUE(prompt) << error << "\n" << port.Logs();
  ASSERT_TRUE(port.Key("Escape"));
  const std::optional<Frame> refused = port.DisplayChangedFrom(*prompt, error);
  ASSERT_TRUE(refused) << error;
  EXPECT_TRUE(RowsAgree(*refused, *before, 0, PortSession::kStatusBarTop));

  // A cheat's HUD message changes the top rows of the screenshot and nothing below them.
  ASSERT_TRUE(port.Type("iddqd"));
  ASSERT_TRUE(port.DisplayChangedFrom(*refused, error)) << error;
  const std::optional<PalettedPng> message = port.Screenshot(error);
  ASSERT_TRUE(message) << error << "\n" << port.Logs();
  EXPECT_FALSE(RowsAgree(message->frame, shot->frame, 0, kBelowTheMessage));
  EXPECT_TRUE(RowsAgree(message->frame, shot->frame, kBelowTheMessage, PortSession::kStatusBarTop));
  EXPECT_EQ(message->palette, shot->palette);
}

}  // namespace
}  // namespace gameview_port
