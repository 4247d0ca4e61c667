/*
 * Arranges entry pictures in a grid, splits the grid into pages and encodes a page as PNG.
 * LayOutSheet comes first and needs only the sizes; SheetPagePng then takes its layout with the
 * same entries in the same order, and asks for each picture as its row is drawn. Layout measures
 * are in game pixels, page sizes in sheet pixels, with kSheetScale between them. The height
 * planned for a page and the rows written for it follow the same sum, so a change to gaps or
 * titles must reach both.
 */
#include "tools/tblview/entry_sheet.h"

#include <algorithm>

#include "gameview/canvas.h"
#include "gameview/text_layout.h"
#include "png/png_image.h"
#include "tools/tblview/rgb_image.h"

namespace tools::tblview {
namespace {

using gameview::Canvas;

// One game pixel as a block of kSheetScale by kSheetScale.
void PutScaled(RgbImage& band, int x, int y, gameview::Rgb colour) {
  for (int dy = 0; dy < kSheetScale; ++dy) {
    for (int dx = 0; dx < kSheetScale; ++dx) {
      band.Put(x * kSheetScale + dx, y * kSheetScale + dy, colour);
    }
  }
}

// The 4 extra pixels are 2 above the title, where DrawTitle places it, and 2 below.
int TitleHeight(const gameview::GameFont& font) {
  return font.Height() + 4;
}

// The title line of an entry, in the glyphs' own colours on the darkened background.
void DrawTitle(RgbImage& band, int left, int top, int width, const ChosenEntry& entry,
               const gameview::GameFont& font, const gameview::Palette& palette) {
  const std::string title = std::to_string(entry.number) + " " + entry.description;
  gameview::LaidOutText laidOut = gameview::LayOutText(model::TextKind::kHudMessage, title, font);
  for (gameview::LaidOutLine& line : laidOut.lines) {
    line.x = 2;
    line.y = 2;
  }
  const std::uint8_t background = DarkenedBackground(palette);
  Canvas canvas;
  // The canvas is filled first so that pixels no glyph covers show the title's background.
  std::ranges::fill(canvas.pixels, background);
  gameview::DrawText(laidOut, font, canvas);
  const int height = TitleHeight(font);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto at = static_cast<std::size_t>(y * Canvas::kWidth + x);
      // Only what the game would draw of it: no marks in a title.
      const bool drawn = x < Canvas::kWidth && canvas.marks[at] == Canvas::Mark::kNone;
      // A cell wider than the screen has title columns with no canvas pixel behind them; they take
      // the plain background.
      PutScaled(band, left + x, top + y, palette.colours[drawn ? canvas.pixels[at] : background]);
    }
  }
}

// The sheet's pixel rows of a row of entries: its title lines and pictures, then the gap under
// it.
int RowHeight(const SheetLayout& layout, std::size_t row, const gameview::GameFont& font) {
  return (TitleHeight(font) + layout.rowHeights[row] + kSheetGap) * kSheetScale;
}

void WriteBackgroundRows(png::RgbRowWriter& writer, int width, int count) {
  const RgbImage row(width, 1, kSheetColour);
  for (int y = 0; y < count; ++y) writer.WriteRow(row.bytes);
}

}  // namespace

SheetLayout LayOutSheet(const std::vector<PictureSize>& sizes, const gameview::GameFont& font,
                        int mostPageHeight) {
  SheetLayout layout;
  const std::size_t count = sizes.size();
  // At least 1 even without entries, since rows are stepped and divided by it; fewer than four
  // entries give a narrower sheet.
  layout.columns = std::clamp(static_cast<int>(count), 1, kSheetColumns);
  const auto columns = static_cast<std::size_t>(layout.columns);
  layout.cellWidth = Canvas::kWidth;
  for (const PictureSize& size : sizes) layout.cellWidth = std::max(layout.cellWidth, size.width);
  // The last row may be short: with 5 entries in 4 columns the second row covers only index 4.
  for (std::size_t first = 0; first < count; first += columns) {
    int height = 0;
    for (std::size_t i = first; i < std::min(count, first + columns); ++i) {
      height = std::max(height, sizes[i].height);
    }
    layout.rowHeights.push_back(height);
  }
  // One gap on the left and one after each cell: four cells of 320 give 4 + 4 * 324 = 1300 game
  // pixels, 2600 in the sheet. An empty sheet is just two gaps wide.
  const int width =
      count == 0 ? 2 * kSheetGap : kSheetGap + layout.columns * (layout.cellWidth + kSheetGap);
  SheetPage page;
  page.width = width * kSheetScale;
  // Only the top gap is counted here, as RowHeight includes the gap under each row. Without rows
  // the second gap is added at once.
  page.height = (count == 0 ? 2 * kSheetGap : kSheetGap) * kSheetScale;
  for (std::size_t row = 0; row < layout.rowHeights.size(); ++row) {
    const int height = RowHeight(layout, row, font);
    // A page is closed only once it holds a row, so an overtall row gets its own page and no blank
    // page precedes it. With a font 8 high and pictures of 200, a row takes (12 + 200 + 4) * 2 =
    // 432 pixels; 37 rows and the top gap make 15992, and the 38th starts a new page.
    if (page.rowCount > 0 && page.height + height > mostPageHeight) {
      layout.pages.push_back(page);
      page.firstRow = row;
      page.firstEntry = row * columns;
      page.rowCount = 0;
      page.entryCount = 0;
      page.height = kSheetGap * kSheetScale;
    }
    page.height += height;
    ++page.rowCount;
    page.entryCount = std::min(count, (row + 1) * columns) - page.firstEntry;
  }
  // The last page is still open after the loop. This also gives an empty sheet its one page, so
  // `pages` is never empty.
  layout.pages.push_back(page);
  return layout;
}

std::string SheetPagePng(const SheetLayout& layout, std::size_t pageIndex,
                         const std::vector<ChosenEntry>& entries, const PictureMaker& pictureOf,
                         const gameview::GameFont& font, const gameview::Palette& palette) {
  // `pageIndex` must be below the number of pages; it is not checked.
  const SheetPage& page = layout.pages[pageIndex];
  const auto columns = static_cast<std::size_t>(layout.columns);
  png::RgbRowWriter writer(page.width, page.height);
  WriteBackgroundRows(writer, page.width, (page.entryCount == 0 ? 2 : 1) * kSheetGap * kSheetScale);
  for (std::size_t row = page.firstRow; row < page.firstRow + page.rowCount; ++row) {
    // Filled with the sheet's colour, which stays visible beside narrower pictures, under shorter
    // ones and in the unused cells of a short last row.
    RgbImage band(page.width, (TitleHeight(font) + layout.rowHeights[row]) * kSheetScale,
                  kSheetColour);
    for (std::size_t i = row * columns; i < std::min(entries.size(), (row + 1) * columns); ++i) {
      const int left = kSheetGap + static_cast<int>(i % columns) * (layout.cellWidth + kSheetGap);
      DrawTitle(band, left, 0, layout.cellWidth, entries[i], font, palette);
      // Made here and dropped after copying, so only one entry's picture is held at a time. It has
      // to be the size given to LayOutSheet, or it would not fit its cell.
      const EntryPicture picture = pictureOf(i);
      for (int y = 0; y < picture.image.height; ++y) {
        for (int x = 0; x < picture.image.width; ++x) {
          PutScaled(band, left + x, TitleHeight(font) + y, picture.image.At(x, y));
        }
      }
    }
    // Three bytes per pixel, red, green and blue, with the band's rows following each other
    // without padding.
    const std::size_t rowBytes = static_cast<std::size_t>(page.width) * 3;
    for (int y = 0; y < band.height; ++y) {
      writer.WriteRow(
          std::span(band.bytes).subspan(static_cast<std::size_t>(y) * rowBytes, rowBytes));
    }
    WriteBackgroundRows(writer, page.width, kSheetGap * kSheetScale);
  }
  return writer.Finish();
}

std::string SheetPageFileName(const std::string& fileName, int number) {
  if (number <= 1) return fileName;
  const std::size_t folder = fileName.find_last_of("/\\");
  // The dot counts as an extension only inside the last path part and not as its first character:
  // page 2 of "out.d/sheet" is "out.d/sheet-2", and of ".sheet" is ".sheet-2".
  const std::size_t dot = fileName.rfind('.');
  const bool hasExtension =
      dot != std::string::npos && dot > 0 && (folder == std::string::npos || dot > folder + 1);
  const std::size_t at = hasExtension ? dot : fileName.size();
  return fileName.substr(0, at) + "-" + std::to_string(number) + fileName.substr(at);
}

}  // namespace tools::tblview
