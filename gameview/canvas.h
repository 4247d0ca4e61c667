#pragma once

#include <cstdint>
#include <vector>

namespace gameview {

// The game's 320 by 200 frame: one palette index per pixel, and beside it a mark per pixel
// for the picture of tblview (what the game would not draw, a glyph the font lacks).
struct Canvas {
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;
  enum class Mark : std::uint8_t { kNone, kPastCut, kMissingGlyph };

  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kWidth * kHeight, 0);
  std::vector<Mark> marks = std::vector<Mark>(kWidth * kHeight, Mark::kNone);
};

}  // namespace gameview
