#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/text_screen.h"

namespace platform {

// Shows a TextScreen on the terminal of standard output through ncurses: full screen on the
// alternate screen, the terminal's cursor hidden, every cell byte drawn as its code page 437
// glyph in its colours, the 80 by 25 cells at the top left. A smaller terminal gets a notice
// instead until it is large enough again.
class TerminalDisplay {
 public:
  TerminalDisplay() = default;
  TerminalDisplay(const TerminalDisplay&) = delete;
  TerminalDisplay& operator=(const TerminalDisplay&) = delete;
  ~TerminalDisplay() { Close(); }

  // Enters full-screen mode; false, with the terminal untouched, where standard output is no
  // terminal that curses can drive.
  bool Open();
  // Leaves full-screen mode and puts back the terminal's own colours.
  void Close();
  bool IsOpen() const { return screen_ != nullptr; }

  // Sends what changed since the last call (everything after a size change).
  void Show(const TextScreen& textScreen);
  void Bell();
  // Palette entry 0 to 15 gets a 6-bit EGA value, where the terminal can change its colours.
  void SetPaletteEntry(int entry, int value);

  // The bytes that leave full-screen mode, for a signal handler that cannot call curses.
  std::string RestoreBytes() const;

  // The notice a too small terminal shows, one line per entry.
  static constexpr std::array<const char*, 3> kSmallTerminalNotice = {
      "The terminal is too small.", "Please enlarge it to at least", "80 columns and 25 rows."};

 private:
  enum class ColourMode { kNone, kEight, kSixteen };
  struct Glyph {
    wchar_t character;
    unsigned int extraAttributes;  // the alternate character set for line-drawing stand-ins
  };

  void SetUpColours();
  void SetUpGlyphs();
  void ApplyTerminalSize();
  void DrawNotice();
  void DrawCell(int column, int row, Cell cell);
  void PutBackColours();

  void* screen_ = nullptr;  // curses' SCREEN, kept out of this header (its tag is "screen")
  ColourMode colourMode_ = ColourMode::kNone;
  std::array<Glyph, 256> glyphs_{};
  std::array<Cell, TextScreen::kColumns * TextScreen::kRows> shown_{};
  std::uint64_t shownRevision_ = 0;
  bool repaintAll_ = true;
  bool sizeKnown_ = false;
  bool tooSmall_ = false;
  bool hasReverse_ = false;
  bool paletteChanged_ = false;
  bool levelsSaved_ = false;
  std::array<std::array<short, 3>, 16> savedLevels_{};
};

}  // namespace platform
