/*
 * Starts the kit with the standard frame codes and supplies small helpers that work through the
 * console: dim palette entries, a bounds-checked character write and the choice between two text
 * printers by the settings.
 */
#include "screen/screen_kit.h"

namespace screen {

ScreenKit::ScreenKit(const platform::Console& console, KitSettings settings)
    : console_(console), settings_(settings), frame_(StandardFrameCharacters()) {}

void ScreenKit::StartPalette() {
  // Entry 0 keeps its colour; entry 7 gets 8 * 7 = 56.
  for (int entry = 1; entry <= 7; ++entry) console_.palette.SetEntry(entry, 8 * entry);
}

void ScreenKit::PutCharacter(int column, int row, std::uint8_t character) {
  // Cells off the screen are not written: placing the cursor there would land on the edge.
  if (column < 1 || column > platform::TextScreen::kColumns || row < 1 ||
      row > platform::TextScreen::kRows) {
    return;
  }
  console_.screen.PlaceCursor(column, row);
  console_.screen.WriteCharacter(character);
}

ScreenKit::Printer ScreenKit::BoxPrinterFunction() const {
  return settings_.boxPrinter == BoxPrinter::kPrintLines ? &ScreenKit::PrintLines
                                                         : &ScreenKit::PrintArea;
}

void ScreenKit::ShowHelp(int mode) {
  // Calling an empty std::function throws, so an unset hook is skipped.
  if (helpHook_) helpHook_(mode);
}

}  // namespace screen
