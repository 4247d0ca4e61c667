#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless_console.h"
#include "platform/text_screen.h"

namespace support {

// Every cell of the screen, row by row, to compare whole screens.
using Screenshot = std::vector<platform::Cell>;

Screenshot Shot(const platform::TextScreen& screen);
platform::Cell& CellOf(Screenshot& shot, int column, int row);
const platform::Cell& CellOf(const Screenshot& shot, int column, int row);

// Fills the screen so that neighbouring cells differ in character and attribute, which makes
// a stray write or an incomplete restore show. Another seed gives another pattern.
void FillPattern(platform::TextScreen& screen, int seed = 0);

// A headless machine whose screen starts patterned, as the user's screen would be.
struct PatternedMachine {
  PatternedMachine() { FillPattern(machine.screen); }

  std::string Row(int row, int from = 1, int to = platform::TextScreen::kColumns) const {
    return machine.RowText(row, from, to);
  }
  std::uint8_t Attr(int column, int row) const { return machine.screen.At(column, row).attribute; }
  Screenshot Shot() const { return support::Shot(machine.screen); }
  void TypeAll(const std::vector<std::string>& keyTexts) {
    for (const std::string& keyText : keyTexts) machine.keyboard.Type(keyText);
  }

  platform::HeadlessConsole machine;
};

}  // namespace support

namespace platform {
// GoogleTest prints a differing cell as its character and attribute numbers.
std::ostream& operator<<(std::ostream& out, const Cell& cell);
}  // namespace platform
