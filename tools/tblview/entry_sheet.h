#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "gameview/game_font.h"
#include "gameview/palette.h"
#include "tools/tblview/chosen_entries.h"
#include "tools/tblview/entry_picture.h"

namespace tools::tblview {

// Every game pixel is this many pixels wide and high in the sheet.
inline constexpr int kSheetScale = 2;
// Entries stand in rows of this many, in their order.
inline constexpr int kSheetColumns = 4;
// Between the entries and around them, in game pixels.
inline constexpr int kSheetGap = 4;
inline constexpr gameview::Rgb kSheetColour{16, 16, 16};
// The tallest page of a sheet, in its pixels: common tools refuse taller pictures (Debian's
// ImageMagick among them). A row of entries taller than this on its own is a page by itself.
inline constexpr int kSheetPageMostHeight = 16000;

// One file of a sheet: whole rows of entries, from entries[firstEntry] on.
struct SheetPage {
  std::size_t firstEntry = 0;
  std::size_t entryCount = 0;
  std::size_t firstRow = 0;
  std::size_t rowCount = 0;
  int width = 0;  // in the sheet's pixels
  int height = 0;
};

// Where the entries stand on the sheet and on which page, from their pictures' sizes alone.
struct SheetLayout {
  int columns = 1;
  int cellWidth = 0;            // in game pixels: the widest picture, at least the screen
  std::vector<int> rowHeights;  // in game pixels: each row's tallest picture
  std::vector<SheetPage> pages;
};

SheetLayout LayOutSheet(const std::vector<PictureSize>& sizes, const gameview::GameFont& font,
                        int mostPageHeight = kSheetPageMostHeight);

// Draws the picture of entries[i] when its row of the sheet is drawn.
using PictureMaker = std::function<EntryPicture(std::size_t)>;

// The PNG bytes of layout.pages[page]: each entry's picture under a title line of its number
// and description, written in the game's font itself (upper-cased, as the game writes, and cut
// at 320 pixels as a HUD line is), all scaled up by kSheetScale. The page is drawn a row of
// entries at a time into the PNG's rows, so that no more than a row of it is held at once.
// Empty when it cannot be encoded.
std::string SheetPagePng(const SheetLayout& layout, std::size_t page,
                         const std::vector<ChosenEntry>& entries, const PictureMaker& pictureOf,
                         const gameview::GameFont& font, const gameview::Palette& palette);

// The file of page `number` (from 1) of the sheet written as `fileName`: the first page is
// that file, the n-th has "-n" before its extension (sheet.png, sheet-2.png, ...).
std::string SheetPageFileName(const std::string& fileName, int number);

}  // namespace tools::tblview
