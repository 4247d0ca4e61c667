#pragma once

namespace screen {

// How the message box and busy box print their text.
enum class BoxPrinter {
  kPrintArea,   // glyph substitution, ";" is an ordinary character
  kPrintLines,  // ";" starts a new row, codes outside 32 to 126 are skipped
};

// What differs between the programs that show the dialogs: the slots of the message box and
// the busy box, and their text printer. Every other window has the same slot in every program.
struct DialogSettings {
  int messageSlot = 2;
  int busySlot = 5;
  BoxPrinter boxPrinter = BoxPrinter::kPrintArea;

  static DialogSettings Quillon() { return DialogSettings{}; }
  static DialogSettings Tblpatch() { return DialogSettings{1, 0, BoxPrinter::kPrintLines}; }
};

}  // namespace screen
