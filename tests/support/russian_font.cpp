/*
 * Builds look-alike Cyrillic glyphs out of Latin ones, either as picture lumps for a WAD or as
 * pixels drawn into a glyph sheet. Both ways walk kRussianGlyphs for the source, the target byte
 * and the turning, and both give up at the first source glyph that is missing. The lumps turn the
 * whole picture, while the sheet turns only the box around the glyph's pixels.
 */
#include "support/russian_font.h"

#include <algorithm>
#include <stdexcept>

#include "gameview/picture_writer.h"

namespace support {

const std::vector<RussianGlyph> kRussianGlyphs = {
    {"а", 'F', 'A', GlyphMaking::kAsIs},       {"в", 'D', 'B', GlyphMaking::kAsIs},
    {"г", 'U', 'L', GlyphMaking::kUpsideDown}, {"е", 'T', 'E', GlyphMaking::kAsIs},
    {"з", 'P', '3', GlyphMaking::kAsIs},       {"и", 'B', 'N', GlyphMaking::kMirrored},
    {"к", 'R', 'K', GlyphMaking::kAsIs},       {"м", 'V', 'M', GlyphMaking::kAsIs},
    {"н", 'Y', 'H', GlyphMaking::kAsIs},       {"о", 'J', 'O', GlyphMaking::kAsIs},
    {"п", 'G', 'U', GlyphMaking::kUpsideDown}, {"р", 'H', 'P', GlyphMaking::kAsIs},
    {"т", 'N', 'T', GlyphMaking::kAsIs},       {"у", 'E', 'Y', GlyphMaking::kAsIs},
    {"х", '[', 'X', GlyphMaking::kAsIs},       {"э", '\'', 'E', GlyphMaking::kMirrored},
    {"я", 'Z', 'R', GlyphMaking::kMirrored},   {",", '<', ',', GlyphMaking::kAsIs},
    {".", '>', '.', GlyphMaking::kAsIs},
};

gameview::Picture MadeGlyph(const gameview::Picture& latin, GlyphMaking making) {
  gameview::Picture made = latin;
  for (int y = 0; y < latin.height; ++y) {
    for (int x = 0; x < latin.width; ++x) {
      const int fromX = making == GlyphMaking::kMirrored ? latin.width - 1 - x : x;
      const int fromY = making == GlyphMaking::kUpsideDown ? latin.height - 1 - y : y;
      // Reads from latin, not from made, where a mirrored row would be half overwritten before its
      // second half was read.
      made.pixels[static_cast<std::size_t>(y * latin.width + x)] = latin.At(fromX, fromY);
    }
  }
  return made;
}

std::vector<gameview::NamedLump> RussianFontLumps(const gameview::GameFont& latin) {
  std::vector<gameview::NamedLump> lumps;
  for (const RussianGlyph& glyph : kRussianGlyphs) {
    const gameview::Picture* from = latin.Glyph(glyph.latin);
    if (from == nullptr) {
      throw std::invalid_argument(std::string("the font has no glyph ") +
                                  static_cast<char>(glyph.latin));
    }
    // GlyphLumpName gets the position counted from the font's first character, not the byte
    // itself.
    lumps.push_back({gameview::GlyphLumpName(glyph.byte - gameview::GameFont::kFirst),
                     gameview::PictureBytes(MadeGlyph(*from, glyph.making))});
  }
  return lumps;
}

namespace {

// The sheet's layout, as tblfont's manual gives it.
constexpr int kSheetColumns = 16;
constexpr int kSheetRows = 6;
constexpr int kLabelRows = 7;

struct Cell {
  int left = 0;
  int top = 0;  // of its glyph area, below the label strip
  int width = 0;
  int height = 0;  // of the glyph area, without the gutter
};

Cell CellOf(const png::PngImage& sheet, unsigned char byte) {
  const int cellWidth = sheet.width / kSheetColumns;
  const int cellHeight = sheet.height / kSheetRows;
  // The first row holds bytes 32 to 47, hence the 2 taken off. On a 256 by 120 sheet cells are 16
  // by 20, so 'F' (70) is in column 6, row 2: left 96, top 47, and an area of 15 by 12.
  return {byte % kSheetColumns * cellWidth, (byte / kSheetColumns - 2) * cellHeight + kLabelRows,
          cellWidth - 1, cellHeight - kLabelRows - 1};
}

}  // namespace

std::optional<png::PngImage> SheetWithRussianGlyphs(png::PngImage sheet, std::string& error,
                                                    std::string_view movedCharacter) {
  // The lower limits leave a glyph area of at least one pixel: cells 2 wide lose 1 to the gutter,
  // and cells 9 high lose 7 to the label and 1 to the gutter.
  if (!sheet.indexed || sheet.width % kSheetColumns != 0 || sheet.height % kSheetRows != 0 ||
      sheet.width < 2 * kSheetColumns || sheet.height <= (kLabelRows + 1) * kSheetRows) {
    error = "not an indexed sheet of 16 by 6 cells";
    return std::nullopt;
  }
  const std::uint8_t background = sheet.indices[0];
  const auto at = [&sheet](int x, int y) -> std::uint8_t& {
    return sheet.indices[static_cast<std::size_t>(y * sheet.width + x)];
  };
  // Sources are read from an untouched copy because some cells are both source and target: 'T' is
  // redrawn from 'E' before the entry for 'N' needs the Latin T.
  const png::PngImage latin = sheet;
  const auto latinAt = [&latin](int x, int y) {
    return latin.indices[static_cast<std::size_t>(y * latin.width + x)];
  };
  for (const RussianGlyph& glyph : kRussianGlyphs) {
    const Cell from = CellOf(latin, glyph.latin);
    const Cell to = CellOf(latin, glyph.byte);
    // The Latin glyph's box in its glyph area.
    int left = from.width, top = from.height, right = -1, bottom = -1;
    for (int y = 0; y < from.height; ++y) {
      for (int x = 0; x < from.width; ++x) {
        if (latinAt(from.left + x, from.top + y) == background) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    // The box starts inside out, so right is still -1 only when the cell held nothing but
    // background.
    if (right < 0) {
      error = std::string("no glyph in the cell of ") + static_cast<char>(glyph.latin);
      return std::nullopt;
    }
    const int shift = glyph.character == movedCharacter ? 1 : 0;
    // In an area 15 wide, a glyph ending at column 14 fits unshifted, but one pixel further it
    // would land in the gutter.
    if (right + shift >= to.width) {
      error = std::string("no room to move the glyph of ") + std::string(glyph.character);
      return std::nullopt;
    }
    // The whole area is cleared first, as the old glyph may be larger than the new one; label and
    // gutter stay.
    for (int y = 0; y < to.height; ++y) {
      for (int x = 0; x < to.width; ++x) at(to.left + x, to.top + y) = background;
    }
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        // Turning about the box keeps its place: with left 2 and right 6, column 2 takes column 6
        // and column 4 stays.
        const int fromX = glyph.making == GlyphMaking::kMirrored ? left + right - x : x;
        const int fromY = glyph.making == GlyphMaking::kUpsideDown ? top + bottom - y : y;
        at(to.left + x + shift, to.top + y) = latinAt(from.left + fromX, from.top + fromY);
      }
    }
  }
  return sheet;
}

}  // namespace support
