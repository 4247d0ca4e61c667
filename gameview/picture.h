#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gameview {

// A picture lump in the game's picture format (a header of width, height and offsets, then one
// column of posts for each x), decoded: one palette index per pixel, row by row, or kTransparent.
struct Picture {
  static constexpr int kTransparent = -1;
  int width = 0;
  int height = 0;
  int leftOffset = 0;
  int topOffset = 0;
  std::vector<int> pixels;  // width * height

  int At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Decodes a picture lump; every column offset and post is checked against the bytes.
// Gives none, with what is wrong in `error`, for bytes that are no such picture.
std::optional<Picture> ReadPicture(std::string_view bytes, std::string& error);

}  // namespace gameview
