/*
 * Draws one laid-out text as an RGB picture that grows past the 320x200 screen wherever the text's
 * lines do. TextBox alone decides the extent, for both the size query and the drawing, so a sheet
 * planned from sizes fits the pictures made later. Drawing covers that extent with screen-sized
 * canvases, then copies pixels and marks into the picture, shifted by the box's top left corner.
 */
#include "tools/tblview/entry_picture.h"

#include <algorithm>
#include <cstdlib>

namespace tools::tblview {
namespace {

using gameview::Canvas;

// Smallest squared distance in RGB over the whole palette. The comparison is strict, so among
// equally near colours the lowest index wins.
std::uint8_t Nearest(const gameview::Palette& palette, gameview::Rgb wanted) {
  int best = 0;
  // Negative means no colour has been measured yet, so the first one is always taken.
  long bestDistance = -1;
  for (int i = 0; i < gameview::Palette::kColours; ++i) {
    const gameview::Rgb& c = palette.colours[static_cast<std::size_t>(i)];
    const long dr = c.red - wanted.red;
    const long dg = c.green - wanted.green;
    const long db = c.blue - wanted.blue;
    const long distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return static_cast<std::uint8_t>(best);
}

// Rounds towards minus infinity, where C++ division rounds towards zero: -1 over 200 gives -1, not
// 0, and -201 gives -2. A box that starts left of or above the screen needs this to find its first
// tile. `b` must be positive.
int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// How far a glyph may reach past its line's box (by its offsets, or by being taller than the
// font's height).
int GlyphReach(const gameview::GameFont& font) {
  // Starts at 0, so the reach is never negative, even when every glyph is shorter than the font's
  // height.
  int reach = 0;
  for (int c = gameview::GameFont::kFirst; c <= gameview::GameFont::kLast; ++c) {
    if (const gameview::Picture* glyph = font.Glyph(static_cast<unsigned char>(c))) {
      reach = std::max({reach, std::abs(glyph->leftOffset), std::abs(glyph->topOffset),
                        glyph->height - font.Height()});
    }
  }
  return reach;
}

// In game pixels relative to the screen's top left corner, with right and bottom exclusive. The
// defaults are the screen itself.
struct Box {
  int left = 0;
  int top = 0;
  int right = Canvas::kWidth;
  int bottom = Canvas::kHeight;
};

// The screen and every line's box, as wide as the whole line.
Box TextBox(const gameview::LaidOutText& text, const gameview::GameFont& font) {
  Box box;
  Box lines{0, 0, 0, 0};
  bool any = false;
  for (const gameview::LaidOutLine& line : text.lines) {
    // A line without text draws nothing and must not stretch the picture.
    if (line.text.empty()) continue;
    const Box own{line.x, line.y, line.x + line.widthPx, line.y + font.Height()};
    lines = any ? Box{std::min(lines.left, own.left), std::min(lines.top, own.top),
                      std::max(lines.right, own.right), std::max(lines.bottom, own.bottom)}
                : own;
    any = true;
  }
  if (!any) return box;
  const int reach = GlyphReach(font);
  // The reach is added only on a side that the lines cross, so a text whose boxes stay inside
  // keeps the plain screen size. A line from 300 to 350 with a reach of 2 moves the right edge
  // from 320 to 352.
  if (lines.left < 0) box.left = lines.left - reach;
  if (lines.top < 0) box.top = lines.top - reach;
  if (lines.right > box.right) box.right = lines.right + reach;
  if (lines.bottom > box.bottom) box.bottom = lines.bottom + reach;
  return box;
}

}  // namespace

std::uint8_t NeutralBackground(const gameview::Palette& palette) {
  return Nearest(palette, {104, 104, 104});
}

std::uint8_t DarkenedBackground(const gameview::Palette& palette) {
  return Nearest(palette, {36, 36, 36});
}

PictureSize EntryPictureSize(const gameview::LaidOutText& text, const gameview::GameFont& font) {
  const Box box = TextBox(text, font);
  return {box.right - box.left, box.bottom - box.top};
}

EntryPicture DrawEntryPicture(const gameview::LaidOutText& text, const gameview::GameFont& font,
                              const gameview::Palette& palette,
                              const gameview::Canvas& background) {
  const Box box = TextBox(text, font);
  EntryPicture picture;
  picture.image = RgbImage(box.right - box.left, box.bottom - box.top, kOffScreenColour);
  // The box's left and top are never above 0, so these are never negative: a box starting at -13
  // puts the screen at 13.
  picture.screenX = -box.left;
  picture.screenY = -box.top;
  // The space past the screen is drawn as more screens beside it, each with the text moved
  // by its place, so that a glyph across an edge continues in the next one.
  for (int ty = FloorDiv(box.top, Canvas::kHeight); ty * Canvas::kHeight < box.bottom; ++ty) {
    for (int tx = FloorDiv(box.left, Canvas::kWidth); tx * Canvas::kWidth < box.right; ++tx) {
      const bool screen = tx == 0 && ty == 0;
      Canvas tile = screen ? background : Canvas{};
      // Each tile moves a fresh copy, as the shifts are measured from the text's original place.
      gameview::LaidOutText moved = text;
      for (gameview::LaidOutLine& line : moved.lines) {
        line.x -= tx * Canvas::kWidth;
        line.y -= ty * Canvas::kHeight;
      }
      gameview::DrawText(moved, font, tile);
      for (int y = 0; y < Canvas::kHeight; ++y) {
        const int py = ty * Canvas::kHeight + y - box.top;
        // Tiles are whole screens while the box may end inside one, so pixels outside the picture
        // are skipped.
        if (py < 0 || py >= picture.image.height) continue;
        for (int x = 0; x < Canvas::kWidth; ++x) {
          const int px = tx * Canvas::kWidth + x - box.left;
          if (px < 0 || px >= picture.image.width) continue;
          const auto at = static_cast<std::size_t>(y * Canvas::kWidth + x);
          switch (tile.marks[at]) {
            case Canvas::Mark::kPastCut:
              picture.image.Put(px, py, kPastCutColour);
              break;
            case Canvas::Mark::kMissingGlyph:
              picture.image.Put(px, py, kMissingGlyphColour);
              break;
            case Canvas::Mark::kNone:
              // Off the screen the game draws nothing: only marks are seen there.
              if (screen) picture.image.Put(px, py, palette.colours[tile.pixels[at]]);
              break;
          }
        }
      }
    }
  }
  return picture;
}

}  // namespace tools::tblview
