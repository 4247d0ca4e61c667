#pragma once

namespace platform {

// The terminal's (ANSI, curses) colour number for a text colour 0 to 15: the same 8 hues in
// another order (1 is blue here, red there), the bright ones 8 higher.
int TerminalColourOf(int textColour);

// A colour as curses levels, 0 to 1000 for each of red, green and blue.
struct ColourLevels {
  int red;
  int green;
  int blue;
  bool operator==(const ColourLevels&) const = default;
};

// The 6-bit EGA palette value as curses levels: bits 0, 1, 2 are blue, green and red at two
// thirds, bits 3, 4, 5 the same at one third (so 8 * i is colour i at one-third intensity).
ColourLevels EgaColourLevels(int value);

// How a cell shows on a terminal without colours. The dark backgrounds (black and blue) that
// ordinary text stands on keep normal video; every other background marks a highlight or a
// window, in reverse video where the terminal has it, else in bold. Where highlights are
// reversed, a bright foreground is bold as well; where bold marks the highlights, it marks
// nothing else.
struct MonochromeVideo {
  bool reverse = false;
  bool bold = false;
  bool operator==(const MonochromeVideo&) const = default;
};
MonochromeVideo MonochromeVideoOf(int foreground, int background, bool terminalHasReverse);

}  // namespace platform
