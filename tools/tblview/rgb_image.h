/*
 * A plain pixel buffer with three bytes per pixel and no padding between rows, filled with one
 * colour when made and then changed pixel by pixel.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gameview/palette.h"

namespace tools::tblview {

// A picture of red, green and blue bytes, row by row, as PNG takes it.
struct RgbImage {
  int width = 0;
  int height = 0;
  // Holds width * height * 3 bytes; whoever changes the size must keep all three in step.
  std::vector<std::uint8_t> bytes;

  RgbImage() = default;
  RgbImage(int w, int h, gameview::Rgb fill) : width(w), height(h) {
    bytes.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
      bytes[i] = fill.red;
      bytes[i + 1] = fill.green;
      bytes[i + 2] = fill.blue;
    }
  }
  // The caller keeps x and y inside the image, as there is no check here: x equal to width would
  // address the next row.
  void Put(int x, int y, gameview::Rgb colour) {
    // In an image 320 wide, (5, 2) starts at byte (2 * 320 + 5) * 3 = 1935.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)) *
                           3;
    bytes[at] = colour.red;
    bytes[at + 1] = colour.green;
    bytes[at + 2] = colour.blue;
  }
  gameview::Rgb At(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)) *
                           3;
    return {bytes[at], bytes[at + 1], bytes[at + 2]};
  }
};

}  // namespace tools::tblview
