#include "platform/terminal_colours.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TerminalColours, TextColoursMapToTheTerminalsHues) {
  // 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, then bright.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(TerminalColourOf(colour), expected[colour]) << "colour " << colour;
  }
}

TEST(TerminalColours, EgaValuesBecomeThirdsOfFullIntensity) {
  // The start-up palette: 8 * i is colour i at one third.
  EXPECT_EQ(EgaColourLevels(8), (ColourLevels{0, 0, 333}));       // blue
  EXPECT_EQ(EgaColourLevels(16), (ColourLevels{0, 333, 0}));      // green
  EXPECT_EQ(EgaColourLevels(32), (ColourLevels{333, 0, 0}));      // red
  EXPECT_EQ(EgaColourLevels(48), (ColourLevels{333, 333, 0}));    // 6: dim yellow
  EXPECT_EQ(EgaColourLevels(56), (ColourLevels{333, 333, 333}));  // 7: dark grey
  // The low bits are two thirds; both together are full.
  EXPECT_EQ(EgaColourLevels(1), (ColourLevels{0, 0, 667}));
  EXPECT_EQ(EgaColourLevels(4), (ColourLevels{667, 0, 0}));
  EXPECT_EQ(EgaColourLevels(20), (ColourLevels{667, 333, 0}));  // the standard brown
  EXPECT_EQ(EgaColourLevels(63), (ColourLevels{1000, 1000, 1000}));
  EXPECT_EQ(EgaColourLevels(0), (ColourLevels{0, 0, 0}));
}

}  // namespace
}  // namespace platform
