#include "platform/terminal_colours.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text_colours.h"
#include "platform/text_screen.h"

namespace platform {
namespace {

TEST(TerminalColours, EachTextColourArrivesAsTheTerminalColourOfItsName) {
  // A text colour holds blue in bit 0 and red in bit 2, a terminal colour red in bit 0 and blue
  // in bit 2; green and the bright bit sit alike in both.
  for (int colour = 0; colour < 16; ++colour) {
    const int terminal = TerminalColourOf(colour);
    SCOPED_TRACE("colour " + std::to_string(colour) + " arrives as " + std::to_string(terminal));
    EXPECT_EQ((terminal & 4) != 0, (colour & 1) != 0) << "blue";
    EXPECT_EQ((terminal & 2) != 0, (colour & 2) != 0) << "green";
    EXPECT_EQ((terminal & 1) != 0, (colour & 4) != 0) << "red";
    EXPECT_EQ(terminal & ~7, colour & 8) << "brightness";
  }
  // The ones the screens use most: brown is the terminal's dark yellow, yellow its bright one.
  EXPECT_EQ(TerminalColourOf(6), 3);
  EXPECT_EQ(TerminalColourOf(14), 11);
  EXPECT_EQ(TerminalColourOf(1), 4);
  EXPECT_EQ(TerminalColourOf(12), 9);
}

// The names the screens draw with show as the terminal colours of the same names (ANSI order:
// black, red, green, yellow, blue, magenta, cyan, white; the bright ones 8 higher).
TEST(TerminalColours, NamedTextColoursShowAsTheTerminalColoursOfTheirNames) {
  struct Named {
    TextColour colour;
    int terminal;
    const char* name;
  };
  const Named named[] = {
      {kBlack, 0, "black"},
      {kBlue, 4, "blue"},
      {kGreen, 2, "green"},
      {kCyan, 6, "cyan"},
      {kRed, 1, "red"},
      {kMagenta, 5, "magenta"},
      {kBrown, 3, "dark yellow"},
      {kLightGray, 7, "white"},
      {kDarkGray, 8, "bright black"},
      {kLightBlue, 12, "bright blue"},
      {kLightGreen, 10, "bright green"},
      {kLightCyan, 14, "bright cyan"},
      {kLightRed, 9, "bright red"},
      {kLightMagenta, 13, "bright magenta"},
      {kYellow, 11, "bright yellow"},
      {kWhite, 15, "bright white"},
  };
  for (const Named& n : named) EXPECT_EQ(TerminalColourOf(n.colour), n.terminal) << n.name;
}

TEST(TerminalColours, ABlinkingColourKeepsItsHueAndSetsTheBlinkBit) {
  EXPECT_EQ(MakeAttribute(Blinking(kYellow), kRed), 0x80 | (kRed << 4) | kYellow);
  EXPECT_EQ(TerminalColourOf(Blinking(kLightCyan) & 15), TerminalColourOf(kLightCyan));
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

// On a terminal without colours the highlight bar (white on red) must differ from the rows
// around it (yellow on blue), and the screen's own backgrounds must not all turn reverse.
TEST(TerminalColours, MonochromeKeepsNormalVideoForTheDarkBackgroundsAndMarksTheRest) {
  struct Case {
    const char* what;
    int foreground, background;
    bool hasReverse;
    MonochromeVideo video;
  };
  const Case cases[] = {
      {"a list row, yellow on blue", 14, 1, true, {false, true}},
      {"the highlight bar, white on red", 15, 4, true, {true, true}},
      {"dim text on blue", 7, 1, true, {false, false}},
      {"a help page, light grey on black", 7, 0, true, {false, false}},
      {"the question window, light green on green", 10, 2, true, {true, true}},
      {"dim on cyan", 3, 3, true, {true, false}},
      {"black on light grey", 0, 7, true, {true, false}},
      {"no reverse: the bar is bold", 15, 4, false, {false, true}},
      {"no reverse: a bright row stays plain", 14, 1, false, {false, false}},
      {"no reverse: dim on magenta is bold", 1, 5, false, {false, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MonochromeVideoOf(c.foreground, c.background, c.hasReverse), c.video) << c.what;
  }
  // Between the bar and its neighbouring rows something must differ.
  for (bool hasReverse : {true, false}) {
    EXPECT_NE(MonochromeVideoOf(15, 4, hasReverse), MonochromeVideoOf(14, 1, hasReverse));
  }
}

}  // namespace
}  // namespace platform
