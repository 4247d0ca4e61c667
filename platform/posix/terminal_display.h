#pragma once

#include <termios.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/posix/terminal_output.h"
#include "platform/text_screen.h"

namespace platform {

// Shows a TextScreen on the terminal of standard output, with the commands terminfo gives for
// it: full screen on the alternate screen, the terminal's cursor hidden, every cell byte drawn
// as its code page 437 glyph in its colours, the 80 by 25 cells at the top left. Each update
// sends only the cells that changed, in one write, and leaves the terminal's colours as the
// last cell had them, so that the next update needs no colour command for the same colours. A
// smaller terminal gets a notice instead until it is large enough again.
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
  bool IsOpen() const { return open_; }

  // Sends what changed since the last call (everything after a size change).
  void Show(const TextScreen& textScreen);
  // Rings the bell with the next update (one write for both).
  void Bell();
  // Palette entry 0 to 15 gets a 6-bit EGA value, where the terminal can change its colours;
  // sent with the next Show.
  void SetPaletteEntry(int entry, int value);

  // The bytes that leave full-screen mode, for a signal handler that cannot call curses.
  std::string RestoreBytes() const;

  // The notice a too small terminal shows, one line per entry.
  static constexpr std::array<const char*, 3> kSmallTerminalNotice = {
      "The terminal is too small.", "Please enlarge it to at least", "80 columns and 25 rows."};

 private:
  enum class ColourMode { kNone, kEight, kSixteen };
  struct Glyph {
    std::string bytes;  // in the locale's encoding, or the alternate character set's byte
    bool lineDrawing = false;
  };

  void SetUpColours();
  void SetUpGlyphs();
  // After SetUpColours: the look of every attribute byte.
  void SetUpLooks();
  // What the terminal is sent for the cell; valid until the next call. Inline: an update
  // asks for every cell it sends.
  const Glyph& GlyphOf(Cell cell) const {
    return cell.unicode == 0 ? glyphs_[cell.character] : OtherGlyphOf(cell);
  }
  const Glyph& OtherGlyphOf(Cell cell) const;
  void ApplyTerminalSize();
  void DrawNotice();
  CellLook LookOf(Cell cell) const {
    CellLook look = looks_[cell.attribute];
    look.lineDrawing = GlyphOf(cell).lineDrawing;
    return look;
  }
  // Draws the changed cells of one row, rewriting a few unchanged ones between them where
  // that is shorter than moving over them, and erasing a long run of equal blanks at once.
  void DrawRow(const TextScreen& textScreen, int row);
  // At a blank cell, on a terminal that erases in the current background: the length of the
  // run of equal blank cells from column on that is erased in one command, up to the last of
  // them that changed (erasing one that shows already does no harm); 0 where too few of them
  // changed to be worth it, or where the blank is in reverse video or line drawing.
  int BlankRun(const TextScreen& textScreen, int row, int column, const Cell* shownRow) const;
  void PutBackColours();
  void Write(const std::string& bytes);

  bool open_ = false;
  termios savedSettings_{};
  TerminalOutput output_;
  int terminalRows_ = 0;
  int terminalColumns_ = 0;
  ColourMode colourMode_ = ColourMode::kNone;
  std::array<Glyph, 256> glyphs_{};
  std::array<CellLook, 256> looks_{};
  // The glyph of the last cell GlyphOf gave a character of its own.
  mutable Glyph otherGlyph_;
  std::array<Cell, TextScreen::kColumns * TextScreen::kRows> shown_{};
  std::uint64_t shownRevision_ = 0;
  bool repaintAll_ = true;
  bool sizeKnown_ = false;
  bool tooSmall_ = false;
  bool hasReverse_ = false;
  bool erasesInColour_ = false;
  bool paletteChanged_ = false;
};

}  // namespace platform
