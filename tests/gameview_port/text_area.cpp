/*
 * Checks a port's captured frame against our own drawing of a text and words the outcome for a
 * failing test. CompareTextArea draws the text on two differently filled canvases to learn which
 * pixels belong to it, and grows a box round those pixels and the lines' places. It then tests
 * each pixel of the box against either the glyph's colour or the frame taken before the text
 * appeared. Report turns the collected mismatches into a short message.
 */
#include "text_area.h"

#include <algorithm>
#include <cstdio>

#include "gameview/canvas.h"

namespace gameview_port {
namespace {

using gameview::Canvas;

// Each channel of 0xRRGGBB within the tolerance.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
  // Channels are judged one by one: a tolerance of 2 accepts 0x102030 against 0x122030, but not
  // against 0x132030.
  for (int shift : {16, 8, 0}) {
    const int difference =
        static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
    if (difference > tolerance || difference < -tolerance) return false;
  }
  return true;
}

Canvas FilledWith(std::uint8_t index) {
  Canvas canvas;
  std::fill(canvas.pixels.begin(), canvas.pixels.end(), index);
  return canvas;
}

}  // namespace

TextAreaComparison CompareTextArea(const gameview::LaidOutText& text,
                                   const gameview::GameFont& font, const Frame& background,
                                   const Frame& port,
                                   const std::function<std::uint32_t(std::uint8_t)>& colour,
                                   int tolerance) {
  TextAreaComparison result;
  if (background.width != Canvas::kWidth || background.height != Canvas::kHeight ||
      port.width != Canvas::kWidth || port.height != Canvas::kHeight) {
    // A frame of another size cannot be paired pixel by pixel with the canvas, so one entry at the
    // impossible place (-1, -1) makes the result a failure, with glyphPixels still 0.
    result.mismatches.push_back({-1, -1, 0, 0});
    return result;
  }
  // Drawn over two fills that differ in every pixel, a pixel is a glyph's wherever either
  // drawing left its fill, whatever colour the glyph has there.
  Canvas low = FilledWith(0);
  Canvas high = FilledWith(255);
  gameview::DrawText(text, font, low);
  gameview::DrawText(text, font, high);
  // A glyph pixel of index 0 is lost on the fill of 0 but shows on the fill of 255, and the other
  // way round for index 255.
  const auto covered = [&](std::size_t p) { return low.pixels[p] != 0 || high.pixels[p] != 255; };

  // The box starts inside out, so the first include sets all four edges.
  int left = Canvas::kWidth, top = Canvas::kHeight, right = 0, bottom = 0;
  const auto include = [&](int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, Canvas::kWidth);
    y1 = std::min(y1, Canvas::kHeight);
    // A rectangle with nothing left after clipping is dropped, or its clamped edges would stretch
    // the box.
    if (x0 >= x1 || y0 >= y1) return;
    left = std::min(left, x0);
    top = std::min(top, y0);
    right = std::max(right, x1);
    bottom = std::max(bottom, y1);
  };
  for (const gameview::LaidOutLine& line : text.lines) {
    include(line.x, line.y, line.x + line.widthPx, line.y + font.Height());
  }
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      if (covered(static_cast<std::size_t>(y * Canvas::kWidth + x))) include(x, y, x + 1, y + 1);
    }
  }
  result.left = left;
  result.top = top;
  // If nothing was included, left is still kWidth and right 0; raising right to left gives an
  // empty box, which the loops below skip.
  result.right = std::max(right, left);
  result.bottom = std::max(bottom, top);

  for (int y = result.top; y < result.bottom; ++y) {
    for (int x = result.left; x < result.right; ++x) {
      const auto p = static_cast<std::size_t>(y * Canvas::kWidth + x);
      const bool glyph = covered(p) && low.marks[p] == Canvas::Mark::kNone;
      if (glyph) ++result.glyphPixels;
      const std::uint32_t ours = glyph ? colour(low.pixels[p]) : background.At(x, y);
      if (glyph ? !Near(ours, port.At(x, y), tolerance) : ours != port.At(x, y)) {
        result.mismatches.push_back({x, y, ours, port.At(x, y)});
      }
    }
  }
  return result;
}

std::string TextAreaComparison::Report() const {
  char line[160];
  // The exclusive edges are printed less one: left 10 and right 20 read as x 10 to 19.
  std::snprintf(line, sizeof line, "box x %d to %d, y %d to %d: %d glyph pixels, %zu mismatches\n",
                left, right - 1, top, bottom - 1, glyphPixels, mismatches.size());
  std::string report = line;
  if (!mismatches.empty()) {
    int x0 = mismatches[0].x, x1 = x0, y0 = mismatches[0].y, y1 = y0;
    for (const Mismatch& m : mismatches) {
      x0 = std::min(x0, m.x);
      x1 = std::max(x1, m.x);
      y0 = std::min(y0, m.y);
      y1 = std::max(y1, m.y);
    }
    std::snprintf(line, sizeof line, "mismatches in x %d to %d, y %d to %d\n", x0, x1, y0, y1);
    report += line;
  }
  // The list stops after twelve, in row order, while the extent above takes in every mismatch.
  constexpr std::size_t kShown = 12;
  for (std::size_t i = 0; i < std::min(mismatches.size(), kShown); ++i) {
    const Mismatch& m = mismatches[i];
    std::snprintf(line, sizeof line, "  (%d, %d): ours 0x%06x, the port's 0x%06x\n", m.x, m.y,
                  static_cast<unsigned>(m.ours), static_cast<unsigned>(m.port));
    report += line;
  }
  return report;
}

}  // namespace gameview_port
