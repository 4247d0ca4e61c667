/*
 * Puts a screen kit on a headless console, so that tests can queue keys, run the kit and compare
 * cells. The fixture fills the screen with a pattern; a test takes a shot, runs a kit call and
 * compares a second shot with the first. Keys are only queued beforehand and are read once kit
 * code asks for them. Positions count from 1 throughout, which leaves (0, 0) free to mean that no
 * cursor was found.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_console.h"
#include "screen/screen_kit.h"

namespace screen::testing {

using platform::Cell;
using platform::MakeAttribute;
using platform::TextScreen;

// Keys are strings, not characters, because the extended ones are built by Extended() and share
// one list type with the plain one-byte keys.
inline const std::string kEnter(1, platform::key::kEnter);
inline const std::string kEscape(1, platform::key::kEscape);
inline const std::string kBackspace(1, platform::key::kBackspace);
inline const std::string kCtrlBackspace(1, platform::key::kCtrlBackspace);
inline const std::string kUp = platform::key::Extended(platform::key::kUp);
inline const std::string kDown = platform::key::Extended(platform::key::kDown);
inline const std::string kLeft = platform::key::Extended(platform::key::kLeft);
inline const std::string kRight = platform::key::Extended(platform::key::kRight);
inline const std::string kHome = platform::key::Extended(platform::key::kHome);
inline const std::string kEnd = platform::key::Extended(platform::key::kEnd);
inline const std::string kPgUp = platform::key::Extended(platform::key::kPgUp);
inline const std::string kPgDn = platform::key::Extended(platform::key::kPgDn);
inline const std::string kDel = platform::key::Extended(platform::key::kDel);
inline const std::string kIns = platform::key::Extended(platform::key::kIns);
inline const std::string kF1 = platform::key::Extended(platform::key::kF1);
inline const std::string kF2 = platform::key::Extended(platform::key::kF2);
inline const std::string kCtrlF1 = platform::key::Extended(platform::key::kCtrlF1);

using Screenshot = std::vector<Cell>;

// A headless machine with a kit on it. The screen starts filled with a pattern in which
// neighbouring cells differ in character and attribute, so a stray write shows.
struct KitFixture {
  explicit KitFixture(KitSettings settings = KitSettings::Quillon())
      : kit(machine.console(), settings) {
    FillPattern(0);
  }

  // A step right adds 1 to n and a step down adds 3, so letter and foreground both change between
  // neighbours. Cell (1, 1) with seed 0 has n = 4: "E" in colour 4 on 0. A seed below -4 would
  // make n negative there and spoil the remainders.
  void FillPattern(int seed) {
    for (int row = 1; row <= TextScreen::kRows; ++row) {
      for (int column = 1; column <= TextScreen::kColumns; ++column) {
        const int n = column + 3 * row + seed;
        machine.screen.Set(
            column, row,
            Cell{static_cast<std::uint8_t>('A' + n % 26), MakeAttribute(n % 16, (n / 16) % 8)});
      }
    }
  }

  Screenshot Shot() const {
    Screenshot shot;
    for (int row = 1; row <= TextScreen::kRows; ++row) {
      for (int column = 1; column <= TextScreen::kColumns; ++column) {
        shot.push_back(machine.screen.At(column, row));
      }
    }
    return shot;
  }

  // Uses the order in which Shot() stores the cells, row after row: with 80 columns, (3, 2) is
  // index 82. It returns a reference so that a test can patch an expected shot. The position is
  // not checked against the screen.
  static Cell& CellOf(Screenshot& shot, int column, int row) {
    return shot[(row - 1) * TextScreen::kColumns + (column - 1)];
  }

  // Every cell of the rectangle has this attribute.
  bool AllAttributes(int left, int top, int right, int bottom, std::uint8_t attribute) const {
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) {
        if (machine.screen.At(column, row).attribute != attribute) return false;
      }
    }
    return true;
  }

  // Adds to the end of the script, so it can be mixed with looks queued before or after it.
  void TypeAll(const std::vector<std::string>& keys) {
    for (const std::string& keyText : keys) machine.keyboard.Type(keyText);
  }

  // Must stay ahead of kit, since members are built in this order and the kit is given this
  // machine's console.
  platform::HeadlessConsole machine;
  ScreenKit kit;
};

// Where a block cursor (220 or 219) is drawn inside the rectangle; (0, 0) when none is.
struct CellPosition {
  int column = 0;
  int row = 0;
  bool operator==(const CellPosition&) const = default;
};

// Takes the first match in reading order. A text cell drawn as 219 or 220 would pass for the
// cursor, so the rectangle must hold no such text.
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

namespace platform {
// Stands in the namespace of Cell so that argument-dependent lookup finds it when a failed check
// prints one. The casts print numbers instead of characters, and std::dec is needed because
// std::hex stays set on the stream.
inline std::ostream& operator<<(std::ostream& out, const Cell& cell) {
  return out << "{" << int(cell.character) << ", 0x" << std::hex << int(cell.attribute) << std::dec
             << "}";
}
}  // namespace platform
