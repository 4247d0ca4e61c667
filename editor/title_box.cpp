#include "editor/title_box.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/devices.h"
#include "platform/text_colours.h"

namespace editor {
namespace {

constexpr std::array<TitleLine, 4> kTitleLines{{
    {"Quillon 2.11", platform::kYellow},
    {""},
    {"Written by the Quillon developers", platform::kLightBlue},
    {"Edits the texts inside DOOM executables", platform::kLightBlue},
}};

constexpr std::array<TitleLine, 5> kExitPanelLines{{
    {"Had a problem with Quillon? Please report", platform::kYellow},
    {"it, with the steps that led to it, so we"},
    {"can fix it. Write to us through:"},
    {""},
    {"  the QUILLON issue tracker", platform::kLightCyan},
}};

// The box spans columns 15 to 65 when fully grown; it starts 21 columns narrower on each side
// and grows by a seventh of that per frame, while sliding down one row per frame.
constexpr int kFullLeft = 15, kFullRight = 65;
constexpr int kStartHalfWidth = (kFullRight - kFullLeft) / 2 - 4;
constexpr int kFrameCount = 8;
constexpr int kBoxHeight = 8;       // bottom row minus top row
constexpr int kTextRowOffset = 2;   // first text row below the box's top row
constexpr int kTextInset = 4;       // text columns start this far inside the box's left edge
constexpr int kFirstLineShown = 6;  // the text scrolls up into place from here
constexpr platform::TextColour kFrameColour = platform::kLightBlue,
                               kBoxBackground = platform::kBlue;

constexpr double kFrameSeconds = 0.05;
constexpr double kHoldSeconds = 5.0;
// A difference this far below zero means the time of day passed midnight during the wait.
constexpr double kMidnightJump = -10.0;

}  // namespace

std::span<const TitleLine> TitleLines(TitleMode mode) {
  if (mode == TitleMode::kExitPanel) return kExitPanelLines;
  return kTitleLines;
}

void ShowTitle(screen::Drawing& drawing, platform::Clock& clock, TitleMode mode) {
  const std::span<const TitleLine> lines = TitleLines(mode);
  const int step = static_cast<int>(std::lround(kStartHalfWidth / 7.0));
  int halfWidth = kStartHalfWidth;
  int skip = kFirstLineShown;
  platform::TextColour colour = platform::kBlack;
  for (int frame = 1; frame <= kFrameCount; ++frame) {
    const double frameStart = clock.SecondsSinceMidnight();
    drawing.FillArea(1, 1, 80, 25, platform::kBlack, platform::kBlack, ' ');
    drawing.DrawWindow(kFullLeft + halfWidth, frame, kFullRight - halfWidth, frame + kBoxHeight,
                       kFrameColour, kBoxBackground, ' ', drawing.FrameCharacters());
    const int textLeft = kFullLeft + halfWidth + kTextInset;
    const int textRight = kFullRight - halfWidth - kTextInset;
    std::size_t index = skip;
    for (int row = frame + kTextRowOffset; row <= frame + kBoxHeight; ++row, ++index) {
      if (index >= lines.size()) continue;
      const TitleLine& line = lines[index];
      if (line.colour) colour = *line.colour;
      drawing.PrintArea(std::string(line.text), textLeft, row, textRight, row, colour,
                        kBoxBackground);
    }
    if (skip > 0) --skip;
    if (halfWidth > 0) halfWidth -= step;
    // Rests until the frame's time is up instead of reading the clock over and over.
    for (;;) {
      const double elapsed = clock.SecondsSinceMidnight() - frameStart;
      if (elapsed > kFrameSeconds || elapsed < kMidnightJump) break;
      clock.Sleep(kFrameSeconds - elapsed);
    }
  }
}

void HoldTitle(platform::Keyboard& keyboard, platform::Clock& clock) {
  double start = clock.SecondsSinceMidnight();
  for (;;) {
    if (clock.SecondsSinceMidnight() - start < 0) start = clock.SecondsSinceMidnight();
    const double held = clock.SecondsSinceMidnight() - start;
    if (held > kHoldSeconds || keyboard.KeyWaiting()) break;
    keyboard.WaitForKey(kHoldSeconds - held);
  }
  keyboard.ReadKey();
}

}  // namespace editor
