/*
 * Converts text-screen colours to terminal terms by plain arithmetic, without any state.
 */
#include "platform/terminal_colours.h"

#include <array>

namespace platform {

int TerminalColourOf(int textColour) {
  static constexpr std::array<int, 8> kHues = {0, 4, 2, 6, 1, 5, 3, 7};
  // The low three bits pick the hue and bit 3 is carried over: 9 gives 4 + 8 = 12.
  return kHues[textColour & 7] + (textColour & 8);
}

ColourLevels EgaColourLevels(int value) {
  auto level = [value](int twoThirdsBit, int oneThirdBit) {
    int thirds = 0;
    if (value & (1 << twoThirdsBit)) thirds += 2;
    if (value & (1 << oneThirdBit)) thirds += 1;
    // Adding 1 rounds two thirds up: 2001 / 3 is 667, while 1001 / 3 stays 333.
    return (thirds * 1000 + 1) / 3;  // 0, 333, 667, 1000
  };
  return ColourLevels{level(2, 5), level(1, 4), level(0, 3)};
}

MonochromeVideo MonochromeVideoOf(int foreground, int background, bool terminalHasReverse) {
  const bool highlight = (background & 7) > 1;
  if (!terminalHasReverse) return MonochromeVideo{false, highlight};
  return MonochromeVideo{highlight, (foreground & 8) != 0};
}

}  // namespace platform
