#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/devices.h"
#include "platform/text_colours.h"
#include "screen/drawing.h"

namespace editor {

// One line of the title box. Its colour, when set, stays in effect for the following lines
// and, through the animation, for the following frames.
struct TitleLine {
  std::string_view text;                                      // at most 43 characters
  std::optional<platform::TextColour> colour = std::nullopt;  // none: keeps the colour in effect
};

// Which box ShowTitle plays.
enum class TitleMode {
  kStartUp,    // the start-up title
  kExitPanel,  // the support notice at the end
};

// The lines of the box for a mode; lines past the end are empty.
std::span<const TitleLine> TitleLines(TitleMode mode);

// Plays the eight frames of the title box growing from the middle of the screen, each held
// for more than 0.05 s of the clock, and leaves the last one on the screen. Every
// frame clears the whole screen first; nothing is saved. The frame wait sleeps on the clock
// until the frame's time is up; keys typed meanwhile stay waiting.
void ShowTitle(screen::Drawing& drawing, platform::Clock& clock, TitleMode mode);

// The start-up hold after ShowTitle(TitleMode::kStartUp): until a key is waiting or more than 5 s
// have passed (taking the time again when the clock passed midnight), then one key is read
// and dropped, so the key that ended the hold is not acted on.
void HoldTitle(platform::Keyboard& keyboard, platform::Clock& clock);

}  // namespace editor
