/*
 * Draws a small known picture and a patterned flat onto a canvas and reads single pixels and marks
 * back. The picture tests start from a canvas of one colour, so that counting the pixels still in
 * that colour shows that nothing was painted beyond the pixels probed. Pixels and marks are two
 * parallel arrays in row order, both indexed by y * width + x.
 */
#include "gameview/draw_picture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gameview {
namespace {

constexpr int _ = Picture::kTransparent;
using Mark = Canvas::Mark;

// 3 by 2: its top left pixel is transparent.
Picture Small(int leftOffset, int topOffset) {
  return Picture{3, 2, leftOffset, topOffset, {_, 11, 12, 13, 14, 15}};
}

std::uint8_t PixelAt(const Canvas& canvas, int x, int y) {
  return canvas.pixels[static_cast<std::size_t>(y * Canvas::kWidth + x)];
}

Mark MarkAt(const Canvas& canvas, int x, int y) {
  return canvas.marks[static_cast<std::size_t>(y * Canvas::kWidth + x)];
}

Canvas Filled(std::uint8_t colour) {
  Canvas canvas;
  std::fill(canvas.pixels.begin(), canvas.pixels.end(), colour);
  return canvas;
}

TEST(DrawPicture, PutsThePictureAtThePlaceLessItsOffsetsAndKeepsWhatIsTransparent) {
  Canvas canvas = Filled(7);
  // The left offset 2 and top offset -1 are subtracted from the place, so the picture's top left
  // lands at (10 - 2, 20 + 1) = (8, 21).
  DrawPicture(canvas, 10, 20, Small(2, -1), Mark::kPastCut);
  EXPECT_EQ(PixelAt(canvas, 8, 21), 7);  // transparent
  EXPECT_EQ(MarkAt(canvas, 8, 21), Mark::kNone);
  EXPECT_EQ(PixelAt(canvas, 9, 21), 11);
  EXPECT_EQ(PixelAt(canvas, 10, 21), 12);
  EXPECT_EQ(PixelAt(canvas, 8, 22), 13);
  EXPECT_EQ(PixelAt(canvas, 10, 22), 15);
  EXPECT_EQ(MarkAt(canvas, 10, 22), Mark::kPastCut);
  EXPECT_EQ(PixelAt(canvas, 11, 22), 7);
  EXPECT_EQ(PixelAt(canvas, 10, 20), 7);
  EXPECT_EQ(PixelAt(canvas, 10, 23), 7);
  // Six pixels less the transparent one leaves five painted.
  EXPECT_EQ(std::count(canvas.pixels.begin(), canvas.pixels.end(), 7),
            Canvas::kWidth * Canvas::kHeight - 5);
}

TEST(DrawPicture, LeavesOutWhatFallsOffEveryEdge) {
  Canvas canvas = Filled(7);
  // Covers columns -1 to 1 and rows -1 to 0, so only 14 and 15 of the lower row land, at (0, 0)
  // and (1, 0).
  DrawPicture(canvas, -1, -1, Small(0, 0));                                   // top left
  DrawPicture(canvas, Canvas::kWidth - 1, Canvas::kHeight - 1, Small(0, 0));  // bottom right
  DrawPicture(canvas, 5000, 5, Small(0, 0));
  DrawPicture(canvas, 5, -5000, Small(0, 0));
  // The offsets move the picture to columns -3 to -1 and rows -2 to -1.
  DrawPicture(canvas, 0, 0, Small(3, 2));  // wholly above and left
  EXPECT_EQ(PixelAt(canvas, 0, 0), 14);
  EXPECT_EQ(PixelAt(canvas, 1, 0), 15);
  EXPECT_EQ(PixelAt(canvas, Canvas::kWidth - 1, Canvas::kHeight - 1), 7);  // its transparent pixel
  EXPECT_EQ(std::count(canvas.pixels.begin(), canvas.pixels.end(), 7),
            Canvas::kWidth * Canvas::kHeight - 2);
  // One step further in, two columns and both rows fit; the third column is left out.
  DrawPicture(canvas, Canvas::kWidth - 2, Canvas::kHeight - 2, Small(0, 0));
  EXPECT_EQ(PixelAt(canvas, Canvas::kWidth - 1, Canvas::kHeight - 2), 11);
  EXPECT_EQ(PixelAt(canvas, Canvas::kWidth - 2, Canvas::kHeight - 1), 13);
}

TEST(TileFlat, RepeatsTheFlatFromTheTopLeftAndClearsTheMarks) {
  Flat flat;
  for (int i = 0; i < Flat::kSide * Flat::kSide; ++i) {
    // The value is x + 3 * y, at most 63 + 189 = 252, so it fits a byte without wrapping.
    flat.pixels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((i % 64) + (i / 64) * 3);
  }
  Canvas canvas;
  // Set beforehand so that the last check can tell a cleared mark from one that was never there.
  canvas.marks[5] = Mark::kMissingGlyph;
  TileFlat(canvas, flat);
  EXPECT_EQ(PixelAt(canvas, 0, 0), flat.At(0, 0));
  EXPECT_EQ(PixelAt(canvas, 64, 0), flat.At(0, 0));
  // 70 and 130 are 6 and 2 past a multiple of 64.
  EXPECT_EQ(PixelAt(canvas, 70, 130), flat.At(6, 2));
  EXPECT_EQ(PixelAt(canvas, 319, 199), flat.At(63, 7));
  EXPECT_EQ(MarkAt(canvas, 5, 0), Mark::kNone);
}

}  // namespace
}  // namespace gameview
