#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/devices.h"
#include "platform/display_text.h"
#include "screen/glyphs.h"
#include "screen/screen_region.h"
#include "screen/text_rules.h"

namespace screen {

// Where StatusLine puts its text on the row.
enum class Alignment { kLeft, kCentred };

// Drawing on the text screen: the seven save slots, frames, text output, the status rows and
// panels of the main screen, and the palette. It owns the frame string and the slots.
// Coordinates count from 1 (columns 1 to 80, rows 1 to 25); a rectangle (left, top, right,
// bottom) includes its edges. Colours: foreground 0 to 15 (16 to 31 blink), background 0 to 7.
class Drawing {
 public:
  // Draws on the console's screen and sets its palette; it reads no keys.
  explicit Drawing(const platform::Console& console);

  platform::TextScreen& screen() { return screen_; }

  // The frame string given to every window; the standard six codes until set otherwise.
  void SetFrameCharacters(const std::string& frame) { frame_ = frame; }
  const std::string& FrameCharacters() const { return frame_; }

  // Palette entries 1 to 7 get their dim shades 8 * i.
  void StartPalette();

  // Copies the rectangle's cells and the cursor position into slot 0 to 6.
  void SaveRegion(int slot, int left, int top, int right, int bottom);
  // Writes the saved cells back without their blink bit and puts the cursor back.
  void RestoreRegion(int slot, int left, int top, int right, int bottom);

  // These leave the cursor where it was.
  void FillArea(int left, int top, int right, int bottom, int fg, int bg, int fillCode);
  void DrawWindow(int left, int top, int right, int bottom, int fg, int bg, int fillCode,
                  const std::string& frame);
  // Writes one character at a cell in the current colours through the cursor; a cell off the
  // screen is not written.
  void PutCharacter(int column, int row, std::uint8_t character);
  // The same for a character that may be one code page 437 lacks.
  void PutCharacter(int column, int row, const platform::DisplayCharacter& character);

  // Prints by character with wrap at the right edge, dropping what does not fit, with glyph
  // substitution. The cursor is left after the last character printed.
  void PrintArea(const std::string& text, int left, int top, int right, int bottom, int fg, int bg);
  // Like PrintArea for an entry text's bytes, each shown as ShownCell gives it under the map.
  void PrintArea(const std::string& text, const model::CharacterMap& map, int left, int top,
                 int right, int bottom, int fg, int bg);
  // Like PrintArea, but ";" starts the next row and codes outside 32 to 126 are passed over
  // without being written.
  void PrintLines(const std::string& text, int left, int top, int right, int bottom, int fg,
                  int bg);
  // One row of display characters (a file name, see platform/display_text.h) from left, cut at
  // right; the cursor is left after the last character printed.
  void PrintDisplayText(const platform::DisplayText& text, int left, int row, int right, int fg,
                        int bg);
  // A window title on its top frame row at TitleColumn, written as it is; it never covers the
  // corners, and a title longer than the frame's inside shows the part that fits from left + 1.
  void PrintTitle(const std::string& title, int left, int right, int row, int fg, int bg);

  // Clears the whole row and prints at most 79 characters of text on it, from column 1 or
  // centred as TitleColumn centres a title.
  void StatusLine(const std::string& text, int row, Alignment align, int fg, int bg);
  // The same for display characters, so that a file name on the row shows as the terminal's
  // characters.
  void StatusLine(const platform::DisplayText& text, int row, Alignment align, int fg, int bg);
  // The two fixed windows of the main screen, (3,3)-(78,11) and (3,13)-(78,23).
  void UpperPanel(const std::string& title);
  void LowerPanel(const std::string& title);

 private:
  platform::TextScreen& screen_;
  platform::Palette& palette_;
  std::string frame_;
  // Each slot is made when first used: most runs use two or three of the seven, and a screen's
  // worth of cells for each would otherwise be held, and touched, from the start.
  std::array<std::unique_ptr<ScreenRegion>, ScreenRegion::kSlotCount> slots_;

  // Slot 0 to 6, made blank (cursor at 1,1) the first time.
  ScreenRegion& Slot(int slot);
};

}  // namespace screen
