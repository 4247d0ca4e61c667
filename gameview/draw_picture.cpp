/*
 * Paints into the frame's two parallel arrays, pixels and marks, which share one index, row * 320
 * + column. TileFlat overwrites both arrays entirely, so a background has to be laid before the
 * pictures that DrawPicture puts over it.
 */
#include "gameview/draw_picture.h"

#include <algorithm>

namespace gameview {

void DrawPicture(Canvas& canvas, int x, int y, const Picture& picture, Canvas::Mark mark,
                 const std::array<std::uint8_t, 256>* translation) {
  const int left = x - picture.leftOffset;
  const int top = y - picture.topOffset;
  // The loop bounds do the clipping, in picture coordinates: with left = -5 the columns start at
  // 5, and with left = 310 a picture 20 wide stops before column 10. A picture wholly outside
  // gives an empty range.
  const int firstColumn = std::max(0, -left);
  const int lastColumn = std::min(picture.width, Canvas::kWidth - left);
  const int firstRow = std::max(0, -top);
  const int lastRow = std::min(picture.height, Canvas::kHeight - top);
  for (int row = firstRow; row < lastRow; ++row) {
    for (int column = firstColumn; column < lastColumn; ++column) {
      const int index = picture.At(column, row);
      // Skips both writes, so a mark left by an earlier picture survives under a transparent
      // pixel.
      if (index == Picture::kTransparent) continue;
      const auto at = static_cast<std::size_t>((top + row) * Canvas::kWidth + left + column);
      const auto colour = static_cast<std::uint8_t>(index);
      canvas.pixels[at] = translation != nullptr ? (*translation)[colour] : colour;
      canvas.marks[at] = mark;
    }
  }
}

void TileFlat(Canvas& canvas, const Flat& flat) {
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      canvas.pixels[static_cast<std::size_t>(y * Canvas::kWidth + x)] =
          flat.At(x % Flat::kSide, y % Flat::kSide);
    }
  }
  std::fill(canvas.marks.begin(), canvas.marks.end(), Canvas::Mark::kNone);
}

}  // namespace gameview
