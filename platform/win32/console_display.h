#pragma once

#include <array>
#include <cstdint>

#include "platform/text_screen.h"
#include "platform/win32/console_calls.h"

namespace platform {

// Shows a TextScreen in a Windows console screen buffer: the 80 by 25 cells at the top left
// of the buffer's visible window, each byte as its code page 437 glyph, the attribute's
// foreground and background as the console's own colours. Only the rows that changed since
// the last call are written, each run of them with one call. A blinking cell (attribute bit
// 7, which the console would show as a bright background) shows its glyph and hides it in
// turn, as a terminal shows blinking text. A window smaller than 80 by 25 shows a notice
// instead until it is large enough again.
class ConsoleDisplay {
 public:
  // Seconds a blinking glyph is shown, then hidden, about the rate of the VGA text mode.
  static constexpr double kBlinkHalfPeriod = 0.23;

  static constexpr std::array<const char*, 3> kSmallWindowNotice = {
      "The console window is too small.", "Please enlarge it to at least",
      "80 columns and 25 rows."};

  explicit ConsoleDisplay(ConsoleCalls& calls) : calls_(calls) {}

  // Draws into buffer from now on, everything anew.
  void Open(ConsoleHandle buffer);
  void Close() { buffer_ = nullptr; }
  // The window or buffer size changed: measure it again before the next Show.
  void WindowChanged() { measure_ = true; }

  // Brings the buffer up to date with textScreen; now is the time on a steady clock.
  void Show(const TextScreen& textScreen, double now);
  // When blinking would next change what is shown (steady clock); infinity when no cell
  // shown blinks.
  double NextBlinkChange(double now) const;

 private:
  void Measure();
  void ClearWindow(bool withNotice);

  ConsoleCalls& calls_;
  ConsoleHandle buffer_ = nullptr;
  ConsoleWindow window_;
  std::array<ConsoleCell, TextScreen::kColumns * TextScreen::kRows> shown_{};
  std::uint64_t shownRevision_ = 0;
  bool shownBlinkHidden_ = false;
  bool blinkShown_ = false;
  bool repaintAll_ = true;
  bool measure_ = true;
  bool tooSmall_ = false;
};

}  // namespace platform
