#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "screen/dialogs.h"
#include "screen/drawing.h"
#include "support/key_texts.h"
#include "support/patterned_screen.h"

namespace screen::testing {

using namespace support::keys;
using platform::Cell;
using platform::MakeAttribute;
using platform::TextScreen;
using support::CellOf;
using support::Screenshot;

// A headless machine with the drawing layer and the dialogs on it, the screen patterned.
struct ScreenFixture : support::PatternedMachine {
  explicit ScreenFixture(DialogSettings settings = DialogSettings::Quillon())
      : dialogs(drawing, machine.console(), settings) {}

  void FillPattern(int seed) { support::FillPattern(machine.screen, seed); }

  // Every cell of the rectangle has this attribute.
  bool AllAttributes(int left, int top, int right, int bottom, std::uint8_t attribute) const {
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) {
        if (machine.screen.At(column, row).attribute != attribute) return false;
      }
    }
    return true;
  }

  Drawing drawing{machine.console()};
  Dialogs dialogs;
};

// Where a block cursor (220 or 219) is drawn inside the rectangle; (0, 0) when none is.
struct CellPosition {
  int column = 0;
  int row = 0;
  bool operator==(const CellPosition&) const = default;
};

inline CellPosition FindBlockCursor(const TextScreen& screen, int left, int top, int right,
                                    int bottom) {
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      const std::uint8_t c = screen.At(column, row).character;
      if (c == 220 || c == 219) return {column, row};
    }
  }
  return {};
}

inline std::ostream& operator<<(std::ostream& out, const CellPosition& p) {
  return out << "(" << p.column << ", " << p.row << ")";
}

}  // namespace screen::testing
