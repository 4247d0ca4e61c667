/*
 * Arranges finished pictures in a grid, each under its title, and scales the result up. Positions
 * are worked out in game pixels, and PutScaled alone turns them into sheet pixels. BuildSheet
 * measures the cells and rows before it creates the image, since the size must be known first. It
 * then draws each title and copies the picture below it.
 */
#include "tools/tblview/entry_sheet.h"

#include <algorithm>

#include "gameview/canvas.h"
#include "gameview/text_layout.h"

namespace tools::tblview {
namespace {

using gameview::Canvas;

// One game pixel as a block of kSheetScale by kSheetScale.
void PutScaled(RgbImage& sheet, int x, int y, gameview::Rgb colour) {
  for (int dy = 0; dy < kSheetScale; ++dy) {
    for (int dx = 0; dx < kSheetScale; ++dx) {
      sheet.Put(x * kSheetScale + dx, y * kSheetScale + dy, colour);
    }
  }
}

// The glyphs' height plus two pixels above and two below, matching the offset at which DrawTitle
// places its text.
int TitleHeight(const gameview::GameFont& font) {
  return font.Height() + 4;
}

// The title line of an entry, in the glyphs' own colours on the darkened background.
void DrawTitle(RgbImage& sheet, int left, int top, int width, const ChosenEntry& entry,
               const gameview::GameFont& font, const gameview::Palette& palette) {
  const std::string title = std::to_string(entry.number) + " " + entry.description;
  // Laid out as a HUD message to get that kind's limit; the position it gives is replaced below.
  gameview::LaidOutText laidOut = gameview::LayOutText(model::TextKind::kHudMessage, title, font);
  for (gameview::LaidOutLine& line : laidOut.lines) {
    line.x = 2;
    line.y = 2;
  }
  const std::uint8_t background = DarkenedBackground(palette);
  Canvas canvas;
  std::ranges::fill(canvas.pixels, background);
  gameview::DrawText(laidOut, font, canvas);
  const int height = TitleHeight(font);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // For x at or past the canvas width this index belongs to another row, so drawn must test x
      // before it reads the marks. A cell wider than the canvas is filled up with the background.
      const auto at = static_cast<std::size_t>(y * Canvas::kWidth + x);
      // Only what the game would draw of it: no marks in a title.
      const bool drawn = x < Canvas::kWidth && canvas.marks[at] == Canvas::Mark::kNone;
      PutScaled(sheet, left + x, top + y, palette.colours[drawn ? canvas.pixels[at] : background]);
    }
  }
}

}  // namespace

RgbImage BuildSheet(const std::vector<ChosenEntry>& entries,
                    const std::vector<EntryPicture>& pictures, const gameview::GameFont& font,
                    const gameview::Palette& palette) {
  const int count = static_cast<int>(pictures.size());
  // At least one column even without pictures, because the next line divides by it.
  const int columns = std::clamp(count, 1, kSheetColumns);
  // Rounded up: 6 pictures in 4 columns give (6 + 3) / 4 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  // All columns share one width, that of the widest picture but never less than the screen.
  int cellWidth = Canvas::kWidth;
  for (const EntryPicture& picture : pictures) cellWidth = std::max(cellWidth, picture.image.width);
  // One element more than there are rows; the last is the sheet's height. With a font 8 high and
  // pictures 200 high, the first row starts at 4 and the next at 4 + 12 + 200 + 4 = 220.
  std::vector<int> rowTops(static_cast<std::size_t>(rows) + 1, kSheetGap);
  for (int row = 0; row < rows; ++row) {
    int height = 0;
    for (int i = row * columns; i < std::min(count, (row + 1) * columns); ++i) {
      height = std::max(height, pictures[static_cast<std::size_t>(i)].image.height);
    }
    rowTops[static_cast<std::size_t>(row) + 1] =
        rowTops[static_cast<std::size_t>(row)] + TitleHeight(font) + height + kSheetGap;
  }
  // Four columns of 320 pixels take 4 + 4 * 324 = 1300 game pixels. An empty sheet is just its
  // margins.
  const int width = count == 0 ? 2 * kSheetGap : kSheetGap + columns * (cellWidth + kSheetGap);
  const int height = count == 0 ? 2 * kSheetGap : rowTops.back();
  RgbImage sheet(width * kSheetScale, height * kSheetScale, kSheetColour);
  for (int i = 0; i < count; ++i) {
    const EntryPicture& picture = pictures[static_cast<std::size_t>(i)];
    const int left = kSheetGap + (i % columns) * (cellWidth + kSheetGap);
    const int top = rowTops[static_cast<std::size_t>(i / columns)];
    DrawTitle(sheet, left, top, cellWidth, entries[static_cast<std::size_t>(i)], font, palette);
    const int pictureTop = top + TitleHeight(font);
    // A picture smaller than its cell stands at the top left, and the rest keeps the sheet's
    // colour.
    for (int y = 0; y < picture.image.height; ++y) {
      for (int x = 0; x < picture.image.width; ++x) {
        PutScaled(sheet, left + x, pictureTop + y, picture.image.At(x, y));
      }
    }
  }
  return sheet;
}

}  // namespace tools::tblview
