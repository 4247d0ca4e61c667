/*
 * Lays glyph pictures out on a sheet of equal, labelled cells and reads such a sheet back into
 * glyphs. Both directions share the cell arithmetic and a fixed origin inside each cell, so a
 * glyph's offsets need no record of their own: they are the distance from its box to that origin.
 * Two colours that no glyph uses mark background and box, and the sheet carries them in its first
 * two pixels, so the reader needs nothing but the image. A fault in either direction fills error
 * and returns nothing.
 */
#include "tools/tblfont/glyph_sheet.h"

#include <algorithm>
#include <array>

#include "gameview/game_font.h"
#include "gameview/picture_writer.h"
#include "tools/tblfont/label_font.h"

namespace tools::tblfont {
namespace {

constexpr int kLabelX = 1;
constexpr int kLabelY = 1;
// Every label is a lump name of 8 characters; the cell holds it, one pixel either side.
constexpr int kMinCellWidth = kLabelX + LabelWidth(8) + 1;
// The origin's row inside the glyph area, and the gutter below it.
constexpr int kMinCellHeight = kLabelStripHeight + kOriginY + 1 + 1;

// The byte itself is divided, not its distance from the first cell, so the first cell's byte must
// be a multiple of the column count to land in column 0. With 16 columns and a first byte of 32,
// byte 65 is in column 1, row 4 - 2 = 2.
int CellColumn(int byte) {
  return byte % kSheetColumns;
}
int CellRow(int byte) {
  return byte / kSheetColumns - kFirstCellByte / kSheetColumns;
}

// The lowest index whose colour no glyph uses and is not `other`'s colour; none if there is none.
std::optional<int> UnusedColour(const std::array<bool, gameview::Palette::kColours>& usedIndices,
                                const gameview::Palette& palette, std::optional<int> other) {
  // Compares colours and not indices, as a palette may hold one colour twice and a sheet saved in
  // RGB keeps the colour alone; a marker sharing a glyph's colour could then no longer be told
  // from it.
  for (int i = 0; i < gameview::Palette::kColours; ++i) {
    const gameview::Rgb colour = palette.colours[static_cast<std::size_t>(i)];
    if (other && palette.colours[static_cast<std::size_t>(*other)] == colour) continue;
    bool used = false;
    for (int j = 0; j < gameview::Palette::kColours && !used; ++j) {
      used = usedIndices[static_cast<std::size_t>(j)] &&
             palette.colours[static_cast<std::size_t>(j)] == colour;
    }
    if (!used) return i;
  }
  return std::nullopt;
}

}  // namespace

std::string CellLumpName(int byte) {
  return gameview::GlyphLumpName(byte - gameview::GameFont::kFirst);
}

// Column and row count from 0. The space is named apart because it has no lump.
std::string CellLabel(int byte) {
  const std::string where =
      "column " + std::to_string(CellColumn(byte)) + ", row " + std::to_string(CellRow(byte));
  if (byte == kFirstCellByte) return "the space's cell (" + where + ")";
  return "cell " + CellLumpName(byte) + " (" + where + ")";
}

std::optional<DrawnSheet> DrawGlyphSheet(const std::vector<SheetGlyph>& glyphs,
                                         const gameview::Palette& palette, std::string& error) {
  std::array<bool, gameview::Palette::kColours> usedIndices{};
  int cellWidth = kMinCellWidth;
  int cellHeight = kMinCellHeight;
  for (const SheetGlyph& glyph : glyphs) {
    const gameview::Picture& picture = glyph.picture;
    // An offset counts from the glyph's left or top edge to the origin, so a larger one moves the
    // glyph left or up, and past these limits it would leave its cell. Negative offsets move it
    // right or down, which the cell size below makes room for.
    if (picture.leftOffset > kOriginX || picture.topOffset > kOriginY) {
      error = CellLumpName(glyph.byte) + " cannot sit in its cell: its offsets (" +
              std::to_string(picture.leftOffset) + ", " + std::to_string(picture.topOffset) +
              ") would put it left of or above the glyph area, which reaches " +
              std::to_string(kOriginX) + " and " + std::to_string(kOriginY) +
              " pixels past the origin";
      return std::nullopt;
    }
    // The most demanding glyph sets the size of every cell. One with left offset 0 and width 8
    // covers columns kOriginX to kOriginX + 7 and needs a width of kOriginX + 9, the last column
    // being the gutter.
    cellWidth = std::max(cellWidth, kOriginX - picture.leftOffset + picture.width + 1);
    cellHeight =
        std::max(cellHeight, kLabelStripHeight + kOriginY - picture.topOffset + picture.height + 1);
    for (const int index : picture.pixels) {
      if (index != gameview::Picture::kTransparent) {
        usedIndices[static_cast<std::size_t>(index)] = true;
      }
    }
  }
  const std::optional<int> background = UnusedColour(usedIndices, palette, std::nullopt);
  const std::optional<int> box =
      background ? UnusedColour(usedIndices, palette, background) : std::nullopt;
  // box is empty as well when no background was found, so one test covers both.
  if (!box) {
    error =
        "the glyphs use all but one of the palette's colours: none is left for the sheet's "
        "background and boxes";
    return std::nullopt;
  }

  DrawnSheet drawn;
  drawn.cellWidth = cellWidth;
  drawn.cellHeight = cellHeight;
  drawn.background = *background;
  drawn.box = *box;
  IndexedSheet& sheet = drawn.sheet;
  sheet.width = cellWidth * kSheetColumns;
  sheet.height = cellHeight * kSheetRows;
  sheet.pixels.assign(
      static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height), *background);
  const auto put = [&sheet](int x, int y, int index) {
    sheet.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(sheet.width) +
                 static_cast<std::size_t>(x)] = index;
  };
  // Stores the box colour where ReadGlyphSheet looks for it; (0, 0) keeps the background. Labels
  // start at row 1 of a cell and so leave both pixels alone.
  put(1, 0, *box);
  for (const SheetGlyph& glyph : glyphs) {
    const int cellX = CellColumn(glyph.byte) * cellWidth;
    const int cellY = CellRow(glyph.byte) * cellHeight;
    DrawLabel(CellLumpName(glyph.byte),
              [&](int x, int y) { put(cellX + kLabelX + x, cellY + kLabelY + y, *box); });
    const gameview::Picture& picture = glyph.picture;
    const int left = cellX + kOriginX - picture.leftOffset;
    const int top = cellY + kLabelStripHeight + kOriginY - picture.topOffset;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const int index = picture.At(x, y);
        // Transparent pixels take the box colour, not the background, so that a glyph's empty
        // edges still count towards its width, height and offsets on the way back.
        put(left + x, top + y, index == gameview::Picture::kTransparent ? *box : index);
      }
    }
  }
  return drawn;
}

std::optional<std::vector<SheetGlyph>> ReadGlyphSheet(const IndexedSheet& sheet,
                                                      std::string& error) {
  // Zero needs its own test because it divides evenly and would pass the remainder tests.
  if (sheet.width <= 0 || sheet.height <= 0 || sheet.width % kSheetColumns != 0 ||
      sheet.height % kSheetRows != 0) {
    error = "the sheet is " + std::to_string(sheet.width) + " by " + std::to_string(sheet.height) +
            " pixels, which is not " + std::to_string(kSheetColumns) + " columns by " +
            std::to_string(kSheetRows) + " rows of equal cells";
    return std::nullopt;
  }
  const int cellWidth = sheet.width / kSheetColumns;
  const int cellHeight = sheet.height / kSheetRows;
  if (cellWidth < kMinCellWidth || cellHeight < kMinCellHeight) {
    error = "the sheet's cells of " + std::to_string(cellWidth) + " by " +
            std::to_string(cellHeight) + " pixels are smaller than the " +
            std::to_string(kMinCellWidth) + " by " + std::to_string(kMinCellHeight) +
            " that the label and the origin need";
    return std::nullopt;
  }
  const int background = sheet.At(0, 0);
  const int box = sheet.At(1, 0);
  // The box must be a real colour apart from the background, or transparent parts of a glyph could
  // not be told from the area around it.
  if (box == background || box == IndexedSheet::kClear) {
    error = "the sheet's second pixel, the box colour, is its first, the background";
    return std::nullopt;
  }
  const auto isBackground = [&](int pixel) {
    return pixel == background || pixel == IndexedSheet::kClear;
  };

  std::vector<SheetGlyph> glyphs;
  for (int byte = kFirstCellByte; byte <= kLastCellByte; ++byte) {
    const int cellX = CellColumn(byte) * cellWidth;
    const int cellY = CellRow(byte) * cellHeight;
    const auto overflow = [&](int x, int y, const std::string& where) {
      error = CellLabel(byte) + ": the pixel at " + std::to_string(cellX + x) + ", " +
              std::to_string(cellY + y) + " of the sheet lies " + where;
    };
    for (int y = 0; y < cellHeight; ++y) {
      for (int x = 0; x < cellWidth; ++x) {
        const int pixel = sheet.At(cellX + x, cellY + y);
        if (y < kLabelStripHeight && !isBackground(pixel) && pixel != box) {
          overflow(x, y, "in the label strip");
          return std::nullopt;
        }
        // Even the box colour is refused here, unlike in the strip. A glyph that reaches the
        // gutter may run on into the next cell, so it is refused and not cut.
        if ((x == cellWidth - 1 || y == cellHeight - 1) && !isBackground(pixel)) {
          overflow(x, y, "in the cell's gutter, its last column or row");
          return std::nullopt;
        }
      }
    }
    // The box: the bounding rectangle of what is not background in the glyph area.
    int left = cellWidth, right = -1, top = cellHeight, bottom = -1;
    for (int y = kLabelStripHeight; y < cellHeight - 1; ++y) {
      for (int x = 0; x < cellWidth - 1; ++x) {
        if (isBackground(sheet.At(cellX + x, cellY + y))) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    // right is still -1 when the glyph area was empty: such a cell yields no glyph, and later no
    // lump.
    if (right < 0) continue;
    if (byte == kFirstCellByte) {
      overflow(left, top, "in the space's cell, which has no lump");
      return std::nullopt;
    }
    SheetGlyph glyph;
    glyph.byte = byte;
    gameview::Picture& picture = glyph.picture;
    picture.width = right - left + 1;
    picture.height = bottom - top + 1;
    // The reverse of the placement in DrawGlyphSheet: a box starting 2 columns right of the origin
    // has left offset -2, and one starting on it has 0.
    picture.leftOffset = kOriginX - left;
    picture.topOffset = kLabelStripHeight + kOriginY - top;
    picture.pixels.reserve(static_cast<std::size_t>(picture.width) *
                           static_cast<std::size_t>(picture.height));
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        const int pixel = sheet.At(cellX + x, cellY + y);
        // Box and background inside the rectangle both become transparent, so a glyph drawn
        // without a box is still read; one made of box colour alone becomes a fully transparent
        // glyph of that size.
        picture.pixels.push_back(
            isBackground(pixel) || pixel == box ? gameview::Picture::kTransparent : pixel);
      }
    }
    if (!gameview::FitsPictureFormat(picture)) {
      error = CellLabel(byte) + ": a glyph of " + std::to_string(picture.width) + " by " +
              std::to_string(picture.height) +
              " pixels is more than the game's picture format holds";
      return std::nullopt;
    }
    glyphs.push_back(std::move(glyph));
  }
  return glyphs;
}

}  // namespace tools::tblfont
