// The fuzz check of reading a glyph sheet: any bytes as the PNG tblfont import is given.
#include <tuple>

#include "gameview/picture_writer.h"
#include "gameview/wad.h"
#include "gameview/wad_writer.h"
#include "png/png_image.h"
#include "support/fuzz_checks.h"
#include "tools/tblfont/glyph_sheet.h"
#include "tools/tblfont/sheet_image.h"

namespace support {
namespace {

using tools::tblfont::SheetGlyph;

// A palette whose colours all differ, so the RGB path has one answer for each.
gameview::Palette FuzzPalette() {
  gameview::Palette palette;
  for (int i = 0; i < gameview::Palette::kColours; ++i) {
    // Red counts up with i, which alone keeps the entries apart; blue wraps round at 256. Entry 40
    // is 40, 215 and 280 - 256 = 24.
    palette.colours[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i),
                                                    static_cast<std::uint8_t>(255 - i),
                                                    static_cast<std::uint8_t>(i * 7)};
  }
  return palette;
}

bool SamePicture(const gameview::Picture& a, const gameview::Picture& b) {
  return a.width == b.width && a.height == b.height && a.leftOffset == b.leftOffset &&
         a.topOffset == b.topOffset && a.pixels == b.pixels;
}

// Order counts: the same glyphs in another order are a difference.
bool SameGlyphs(const std::vector<SheetGlyph>& a, const std::vector<SheetGlyph>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].byte != b[i].byte || !SamePicture(a[i].picture, b[i].picture)) return false;
  }
  return true;
}

// Glyphs of a few shapes, drawn on a sheet by export.
tools::tblfont::IndexedSheet SeedSheet() {
  std::vector<SheetGlyph> glyphs;
  for (const int byte : {int{'!'}, int{'A'}, int{'Z'}, int{'_'}, 127}) {
    // The remainders give each byte its own small shape, with offsets on both sides of zero: 'A'
    // (65) is 2 by 2 with offsets 1 and -1, and 127 is 4 by 4 with offsets 0 and 1.
    gameview::Picture picture{byte % 4 + 1, byte % 5 + 2, byte % 3 - 1, byte % 4 - 2, {}};
    for (int i = 0; i < picture.width * picture.height; ++i) {
      // Every third pixel from the first is transparent and the rest share one colour from 100 to
      // 149, 115 for 'A'.
      picture.pixels.push_back(i % 3 == 0 ? gameview::Picture::kTransparent : 100 + byte % 50);
    }
    glyphs.push_back({byte, picture});
  }
  std::string error;
  return tools::tblfont::DrawGlyphSheet(glyphs, FuzzPalette(), error)->sheet;
}

// The sheet a drawing input stands for (see fuzz_checks.h).
tools::tblfont::IndexedSheet DrawnInput(std::string_view input) {
  // Bytes past the end count as 0, so an input of any length, even the letter alone, gives a whole
  // sheet.
  const auto byte = [&input](std::size_t i) {
    return i < input.size() ? static_cast<unsigned char>(input[i]) : 0;
  };
  tools::tblfont::IndexedSheet sheet;
  // Cells are 33 to 40 wide and 17 to 24 high. The top bit of byte 1 does not change the remainder
  // by 8; it adds one pixel to the sheet's width below, which then no longer divides evenly into
  // the columns.
  const int cellWidth = 33 + byte(1) % 8;
  const int cellHeight = 17 + byte(2) % 8;
  sheet.width = cellWidth * tools::tblfont::kSheetColumns + (byte(1) & 0x80 ? 1 : 0);
  sheet.height = cellHeight * tools::tblfont::kSheetRows;
  const auto index = [](unsigned char value) {
    // Value 255 stands for a clear pixel, so a drawing cannot use palette entry 255.
    return value == 255 ? tools::tblfont::IndexedSheet::kClear : int{value};
  };
  sheet.pixels.assign(
      static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height),
      index(byte(3)));
  // The second pixel of the top row has its own byte, apart from the one that fills the sheet; the
  // drawing seed calls these two colours the box and the background.
  sheet.pixels[1] = index(byte(4));
  // Each record is four bytes: x with its low byte first, y, and the value. The remainders keep
  // every record on the sheet, a later record wins over an earlier one at the same place, and an
  // unfinished record at the end is dropped.
  for (std::size_t at = 5; at + 4 <= input.size(); at += 4) {
    const int x = (byte(at) | byte(at + 1) << 8) % sheet.width;
    const int y = byte(at + 2) % sheet.height;
    sheet.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(sheet.width) +
                 static_cast<std::size_t>(x)] = index(byte(at + 3));
  }
  return sheet;
}

}  // namespace

std::string CheckGlyphSheetInput(std::string_view input) {
  const gameview::Palette palette = FuzzPalette();
  std::string error;
  tools::tblfont::IndexedSheet sheet;
  // A PNG file starts with byte 0x89, so the letter D cannot hide a valid one.
  if (!input.empty() && input[0] == 'D') {
    sheet = DrawnInput(input);
  } else {
    const std::optional<png::PngImage> image = png::ReadPng(input, error);
    if (!image) return error.empty() ? "a PNG refused without a message" : std::string();
    // A sheet of many million pixels reads as a small one does, only slower.
    if (static_cast<std::int64_t>(image->width) * image->height > (std::int64_t{1} << 22)) {
      return {};
    }
    sheet = tools::tblfont::SheetOfPng(*image, palette);
  }
  if (sheet.pixels.size() !=
      static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height)) {
    return "a sheet of " + std::to_string(sheet.pixels.size()) + " pixels for its sides";
  }
  const std::optional<std::vector<SheetGlyph>> glyphs =
      tools::tblfont::ReadGlyphSheet(sheet, error);
  // Refusing a sheet is a good outcome as long as a message says why; most mutated inputs may end
  // here.
  if (!glyphs) return error.empty() ? "a sheet refused without a message" : std::string();

  std::vector<gameview::WadLump> lumps;
  int lastByte = tools::tblfont::kFirstCellByte;
  for (const SheetGlyph& glyph : *glyphs) {
    // The bytes must rise strictly, which also rules out the same glyph twice. As lastByte starts
    // at kFirstCellByte, a glyph for that very cell is a problem too.
    if (glyph.byte <= lastByte || glyph.byte > tools::tblfont::kLastCellByte) {
      return "a glyph of byte " + std::to_string(glyph.byte) + " out of order or of no cell";
    }
    lastByte = glyph.byte;
    // Tested before the picture is turned into bytes, so that a failure to read back below is not
    // merely a picture too large for the format.
    if (!gameview::FitsPictureFormat(glyph.picture)) {
      return tools::tblfont::CellLumpName(glyph.byte) + " read that the picture format cannot hold";
    }
    const std::string bytes = gameview::PictureBytes(glyph.picture);
    const std::optional<gameview::Picture> again = gameview::ReadPicture(bytes, error);
    if (!again || !SamePicture(*again, glyph.picture)) {
      return tools::tblfont::CellLumpName(glyph.byte) + " is another picture once written";
    }
    lumps.push_back({tools::tblfont::CellLumpName(glyph.byte), bytes});
  }
  gameview::WadError wadError;
  const std::optional<gameview::Wad> wad = gameview::ReadWad(gameview::PwadBytes(lumps), wadError);
  // Counting the lumps is enough here, as each picture has already been compared after its own way
  // through bytes.
  if (!wad || wad->lumps.size() != lumps.size()) return "the font's PWAD does not read back whole";

  // What import read, exported again, reads back as the same glyphs.
  const std::optional<tools::tblfont::DrawnSheet> drawn =
      tools::tblfont::DrawGlyphSheet(*glyphs, palette, error);
  if (!drawn) {
    // Only a font of all but one colour leaves none for the background and the boxes.
    return error.find("colours") != std::string::npos ? std::string() : "export refused: " + error;
  }
  const std::optional<std::vector<SheetGlyph>> reread =
      tools::tblfont::ReadGlyphSheet(drawn->sheet, error);
  if (!reread) return "a sheet export drew is refused: " + error;
  // Only the glyphs are compared and not the sheets, since export lays out a sheet of its own that
  // need not match the cells or background of the input.
  if (!SameGlyphs(*reread, *glyphs)) return "the glyphs exported again read back otherwise";
  return {};
}

std::vector<std::string> GlyphSheetSeeds() {
  const tools::tblfont::IndexedSheet sheet = SeedSheet();
  const gameview::Palette palette = FuzzPalette();
  const std::string indexed = tools::tblfont::SheetPngBytes(sheet, palette);
  png::RgbRowWriter rgb(sheet.width, sheet.height);
  for (int y = 0; y < sheet.height; ++y) {
    std::vector<std::uint8_t> row;
    for (int x = 0; x < sheet.width; ++x) {
      // The pixel is used directly as a subscript, so this counts on export drawing every pixel,
      // background included, with a palette entry and never kClear.
      const gameview::Rgb colour = palette.colours[static_cast<std::size_t>(sheet.At(x, y))];
      row.insert(row.end(), {colour.red, colour.green, colour.blue});
    }
    rgb.WriteRow(row);
  }
  // A drawing: cells of 33 by 17, background 0, box 1, and a glyph of three pixels for 'A'
  // (column 1, row 2) with one in its box colour.
  std::string drawing = {'D', 0, 0, 0, 1};
  for (const auto& [x, y, value] :
       {std::tuple{33 + 8, 34 + 15, 40}, {33 + 9, 34 + 15, 1}, {33 + 10, 34 + 14, 41}}) {
    // The record is laid out as DrawnInput takes it apart: x 41 becomes the bytes 41 and 0. With
    // one byte for y, rows from 256 on cannot be named.
    drawing += {static_cast<char>(x & 0xFF), static_cast<char>(x >> 8), static_cast<char>(y),
                static_cast<char>(value)};
  }
  // The last seed is a valid PNG of one colour and only 48 pixels wide, less than two of the
  // narrowest cells DrawnInput makes, so it leads to the handling of pictures that are no sheet.
  return {indexed, rgb.Finish(), drawing,
          png::IndexedPngBytes(48, 18, {png::Rgb{0, 0, 0}}, std::vector<std::uint8_t>(48 * 18, 0))};
}

}  // namespace support
