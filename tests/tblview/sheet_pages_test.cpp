// The sheet in pages: whole rows of entries on each, none taller than its limit, and the pages
// one after another the very pixels of the sheet drawn as one page.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "gameview/canvas.h"
#include "gameview/text_layout.h"
#include "gameview_files/wad_files.h"
#include "png/png_image.h"
#include "support/file_bytes.h"
#include "tblview_fixture.h"
#include "tools/tblview/entry_sheet.h"

namespace tblview_test {
namespace {

using tools::tblview::ChosenEntry;
using tools::tblview::kSheetGap;
using tools::tblview::kSheetScale;

// Loads the fixture's WAD once per test and offers the steps from texts to decoded pages: Entry
// lays a text out, Sizes measures the entries for LayOutSheet, and Pages draws that layout and
// reads the PNGs back. Entry, Sizes and Pages dereference data, so a test must assert it first.
struct SheetPages : TblviewFixture, testing::Test {
  // A failed load is recorded here without stopping the test, and data stays empty.
  std::optional<gameview_files::GameData> data = [this] {
    std::string error;
    auto loaded = gameview_files::LoadGameData({wad}, error);
    EXPECT_TRUE(loaded) << error;
    return loaded;
  }();

  ChosenEntry Entry(int number, model::TextKind kind, const std::string& text) const {
    ChosenEntry entry;
    entry.number = number;
    entry.kind = kind;
    entry.description = "ENTRY " + std::to_string(number);
    entry.laidOut = gameview::LayOutText(kind, text, data->Font());
    return entry;
  }

  // Every page of the layout, drawn and read back.
  std::vector<png::PngImage> Pages(const std::vector<ChosenEntry>& entries,
                                   const tools::tblview::SheetLayout& layout) const {
    // The index counts through the whole entry list, not within a page. Each entry gets its own
    // background value, 30 for the first and 43 for the fourteenth, so a picture drawn for the
    // wrong entry can show up in the pixel comparison.
    const tools::tblview::PictureMaker pictureOf = [&](std::size_t i) {
      gameview::Canvas background;
      std::ranges::fill(background.pixels, static_cast<std::uint8_t>(30 + i));
      return tools::tblview::DrawEntryPicture(entries[i].laidOut, data->Font(), data->Palette(),
                                              background);
    };
    std::vector<png::PngImage> pages;
    for (std::size_t page = 0; page < layout.pages.size(); ++page) {
      const std::string bytes = tools::tblview::SheetPagePng(layout, page, entries, pictureOf,
                                                             data->Font(), data->Palette());
      std::string error;
      std::optional<png::PngImage> image = png::ReadPng(bytes, error);
      EXPECT_TRUE(image) << "page " << page << ": " << error;
      // A page that can't be decoded is left out, so the result may be shorter than the layout.
      // Callers compare the two counts before they pair pages by index.
      if (image) pages.push_back(std::move(*image));
    }
    return pages;
  }

  std::vector<tools::tblview::PictureSize> Sizes(const std::vector<ChosenEntry>& entries) const {
    std::vector<tools::tblview::PictureSize> sizes;
    for (const ChosenEntry& entry : entries) {
      sizes.push_back(tools::tblview::EntryPictureSize(entry.laidOut, data->Font()));
    }
    return sizes;
  }
};

// 14 entries, so the last row is not full; entry 9's text runs far past the screen.
std::vector<ChosenEntry> MixedEntries(const SheetPages& fixture) {
  // Entries 1, 4, 7, 10 and 13 are menu messages by the remainder, and 9 by exception. Entry 9
  // gets 121 lines, which makes its row far taller than the others. In rows of 4 the list fills 4,
  // 4, 4 and 2.
  std::vector<ChosenEntry> entries;
  for (int i = 0; i < 14; ++i) {
    const bool menu = i % 3 == 1 || i == 9;  // a menu message has many lines, centred
    std::string text = "TEXT " + std::to_string(i);
    if (i == 9) {
      for (int line = 0; line < 120; ++line) text += "\nLINE";
    }
    entries.push_back(fixture.Entry(
        100 + i, menu ? model::TextKind::kMenuMessage : model::TextKind::kHudMessage, text));
  }
  return entries;
}

TEST_F(SheetPages, PagesOfWholeRowsGiveTheOnePageSheetsPixelsInTurn) {
  ASSERT_TRUE(data);
  const std::vector<ChosenEntry> entries = MixedEntries(*this);
  const auto sizes = Sizes(entries);
  // With no practical height limit everything lands on one page, which serves as the reference for
  // the paged layouts.
  const std::vector<png::PngImage> whole =
      Pages(entries, tools::tblview::LayOutSheet(sizes, data->Font(), INT_MAX));
  ASSERT_EQ(whole.size(), 1u);
  // The gap is in unscaled units while the decoded pages are in scaled pixels, so it is multiplied
  // before it counts rows. A row takes 4 bytes per pixel, as the decoded image is RGBA.
  const int gapRows = kSheetGap * kSheetScale;
  const std::size_t rowBytes = 4 * static_cast<std::size_t>(whole[0].width);
  for (int most : {2000, 1000, 900}) {
    SCOPED_TRACE("pages of at most " + std::to_string(most));
    const tools::tblview::SheetLayout layout =
        tools::tblview::LayOutSheet(sizes, data->Font(), most);
    const std::vector<png::PngImage> pages = Pages(entries, layout);
    ASSERT_EQ(pages.size(), layout.pages.size());
    ASSERT_GT(pages.size(), 1u);
    // Each page starts with the sheet's top gap, then holds the next rows of the one page.
    int wholeRow = gapRows;
    std::size_t nextEntry = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const png::PngImage& page = pages[p];
      ASSERT_EQ(page.width, whole[0].width);
      // The tall entry's row is over 1700 pixels high on its own: that page alone is taller.
      const bool holdsTallEntry = layout.pages[p].firstEntry <= 9 &&
                                  9 < layout.pages[p].firstEntry + layout.pages[p].entryCount;
      // The height limit is waived only for a page holding the tall row alone. If that row shared
      // a page with another, the limit would still have to hold.
      if (!(holdsTallEntry && layout.pages[p].rowCount == 1)) {
        EXPECT_LE(page.height, most);
      }
      EXPECT_EQ(layout.pages[p].firstEntry, nextEntry);
      // Only the last page may end in a partly filled row; with 14 entries that row holds 2.
      EXPECT_EQ(layout.pages[p].entryCount % 4 == 0 || p + 1 == pages.size(), true);
      nextEntry += layout.pages[p].entryCount;
      EXPECT_TRUE(std::equal(page.rgba.begin(), page.rgba.begin() + gapRows * rowBytes,
                             whole[0].rgba.begin()));
      const std::size_t rows = static_cast<std::size_t>(page.height - gapRows);
      // Stops the test before the comparison below could run past the end of the reference image.
      ASSERT_LE(static_cast<std::size_t>(wholeRow) + rows,
                static_cast<std::size_t>(whole[0].height));
      EXPECT_TRUE(std::equal(page.rgba.begin() + gapRows * rowBytes, page.rgba.end(),
                             whole[0].rgba.begin() + wholeRow * rowBytes))
          << "page " << p;
      // The repeated top gap is not counted. With a gap of 8 and pages 900 and 700 high, the
      // position goes from 8 to 900 and ends at 1592, which must be the reference's full height.
      wholeRow += static_cast<int>(rows);
    }
    EXPECT_EQ(nextEntry, entries.size());
    EXPECT_EQ(wholeRow, whole[0].height);
  }
}

TEST_F(SheetPages, ARowTallerThanAPageIsAPageOfItsOwn) {
  ASSERT_TRUE(data);
  const std::vector<ChosenEntry> entries = MixedEntries(*this);
  const tools::tblview::SheetLayout layout =
      tools::tblview::LayOutSheet(Sizes(entries), data->Font(), 900);
  // Rows of 4: entry 9 is in the third row, which is over 1700 pixels tall.
  bool found = false;
  // The third row starts at index 8, after two rows of 4. The flag is needed because the loop
  // would pass without checking anything if no page began there.
  for (const tools::tblview::SheetPage& page : layout.pages) {
    if (page.firstEntry == 8) {
      found = true;
      EXPECT_EQ(page.rowCount, 1u);
      EXPECT_EQ(page.entryCount, 4u);
      EXPECT_GT(page.height, 900);
    }
  }
  EXPECT_TRUE(found);
}

TEST(SheetPageFileName, PutsThePagesNumberBeforeTheExtension) {
  struct Case {
    std::string file;
    int page;
    std::string name;
  };
  // Page 1 keeps the name as given. Later numbers go before the last dot of the file name proper:
  // a dot in a directory does not count, nor does one that starts the name, and the extension
  // keeps its case.
  const std::vector<Case> cases = {
      {"out.png", 1, "out.png"},
      {"out.png", 2, "out-2.png"},
      {"out.png", 12, "out-12.png"},
      {"dir.v2/sheet", 3, "dir.v2/sheet-3"},
      {"a/b.c/out.PNG", 2, "a/b.c/out-2.PNG"},
      {".png", 2, ".png-2"},
      {"dir/.sheet", 2, "dir/.sheet-2"},
      {"out.tar.png", 2, "out.tar-2.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tools::tblview::SheetPageFileName(c.file, c.page), c.name) << c.file << " " << c.page;
  }
}

// The height of a PNG from its header, without reading its pixels.
int PngHeight(const std::string& bytes) {
  // A PNG has its height in bytes 20 to 23, highest byte first: 0, 0, 7, 8 gives 7 * 256 + 8 =
  // 1800. The cast keeps bytes above 127 from turning negative. With 20 bytes or fewer the result
  // is 0, which the caller's check for a positive height rejects.
  int height = 0;
  for (std::size_t i = 20; i < 24 && i < bytes.size(); ++i) {
    height = height << 8 | static_cast<unsigned char>(bytes[i]);
  }
  return height;
}

TEST_F(SheetPages, TheWholeTablesSheetComesInPagesEachNamedOnStandardError) {
  const std::string sheet = dir.File("sheet.png");
  const RunResult run = RunTblview({exe, "--wad", wad, "-o", sheet});
  EXPECT_TRUE(run.status == 0 || run.status == 3) << run.err;
  EXPECT_EQ(run.out, "");
  std::vector<std::string> pageLines;
  std::istringstream err(run.err);
  for (std::string line; std::getline(err, line);) {
    if (line.find(" of the sheet, entries ") != std::string::npos) pageLines.push_back(line);
  }
  ASSERT_GE(pageLines.size(), 2u) << run.err;
  // The total comes from the number of lines found, so each line must state that same total.
  const std::string count = std::to_string(pageLines.size());
  int firstEntry = 0;
  for (std::size_t p = 0; p < pageLines.size(); ++p) {
    const std::string name = tools::tblview::SheetPageFileName(sheet, static_cast<int>(p) + 1);
    const std::string start = "tblview: " + name + ": page " + std::to_string(p + 1) + " of " +
                              count + " of the sheet, entries " + std::to_string(firstEntry) +
                              " to ";
    ASSERT_TRUE(pageLines[p].starts_with(start)) << pageLines[p] << "\nwanted " << start;
    // stoi reads the digits after "to " and ignores what follows them. The assertion above ensures
    // the prefix is there to skip.
    const int lastEntry = std::stoi(pageLines[p].substr(start.size()));
    EXPECT_GE(lastEntry, firstEntry);
    // The next page must start right after this one's last entry, so a skipped or repeated entry
    // breaks the next line's expected start.
    firstEntry = lastEntry + 1;
    const std::string bytes = support::ReadFileBytes(name);
    // Holds as long as no single row of this table exceeds the limit, since such a row gets a
    // taller page of its own.
    EXPECT_LE(PngHeight(bytes), tools::tblview::kSheetPageMostHeight) << name;
    EXPECT_GT(PngHeight(bytes), 0) << name;
  }
  // One page number past the last must have no file, so no page was written without being named.
  EXPECT_FALSE(std::filesystem::exists(
      tools::tblview::SheetPageFileName(sheet, static_cast<int>(pageLines.size()) + 1)));
  // The last page is small enough to read whole: a sheet of whole entries on the background.
  std::string error;
  const std::optional<png::PngImage> last =
      png::ReadPng(support::ReadFileBytes(tools::tblview::SheetPageFileName(
                       sheet, static_cast<int>(pageLines.size()))),
                   error);
  ASSERT_TRUE(last) << error;
  // The first and last pixels lie in the sheet's border and must have its colour. The last one
  // starts 4 bytes before the end of the RGBA data.
  EXPECT_EQ(last->rgba[0], tools::tblview::kSheetColour.red);
  EXPECT_EQ(last->rgba[4 * static_cast<std::size_t>(last->width) *
                           static_cast<std::size_t>(last->height) -
                       4],
            tools::tblview::kSheetColour.red);
}

// A single page is written under the given name, with no page line on standard error and no second
// file.
TEST_F(SheetPages, OneEntrysSheetIsOnePageNamedNowhere) {
  const std::string sheet = dir.File("one.png");
  const RunResult run = RunTblview({exe, "--wad", wad, "-o", sheet, "--entry", "3"});
  EXPECT_EQ(run.err.find("of the sheet"), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::exists(sheet));
  EXPECT_FALSE(std::filesystem::exists(dir.File("one-2.png")));
}

}  // namespace
}  // namespace tblview_test
