/*
 * Converts between decoded PNG pictures and sheets of palette indices. Reading keeps an indexed
 * picture's numbers and sends other pixels through NearestPaletteIndex, with fully transparent
 * ones marked kClear. Writing passes the indices on with the whole palette, but refuses a sheet
 * that still holds kClear.
 */
#include "tools/tblfont/sheet_image.h"

#include <vector>

namespace tools::tblfont {

int NearestPaletteIndex(const gameview::Palette& palette, std::uint8_t red, std::uint8_t green,
                        std::uint8_t blue) {
  int nearest = 0;
  // Negative means no colour has been measured yet, so index 0 is always taken first.
  long nearestDistance = -1;
  for (int i = 0; i < gameview::Palette::kColours; ++i) {
    const gameview::Rgb& colour = palette.colours[static_cast<std::size_t>(i)];
    const long dr = long{colour.red} - red;
    const long dg = long{colour.green} - green;
    const long db = long{colour.blue} - blue;
    const long distance = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the lowest index when two colours are equally near.
    if (nearestDistance < 0 || distance < nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return nearest;
}

IndexedSheet SheetOfPng(const png::PngImage& image, const gameview::Palette& palette) {
  IndexedSheet sheet;
  sheet.width = image.width;
  sheet.height = image.height;
  const std::size_t count =
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  sheet.pixels.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (image.indexed) {
      const std::uint8_t index = image.indices[i];
      // The alpha list may be shorter than the palette; an index past its end counts as opaque.
      const bool clear = index < image.paletteAlpha.size() && image.paletteAlpha[index] == 0;
      sheet.pixels.push_back(clear ? IndexedSheet::kClear : index);
    } else {
      const std::uint8_t* rgba = &image.rgba[4 * i];
      // Only alpha 0 is clear: a pixel of alpha 1 is matched by its colour alone.
      sheet.pixels.push_back(rgba[3] == 0
                                 ? IndexedSheet::kClear
                                 : NearestPaletteIndex(palette, rgba[0], rgba[1], rgba[2]));
    }
  }
  return sheet;
}

std::string SheetPngBytes(const IndexedSheet& sheet, const gameview::Palette& palette) {
  std::vector<png::Rgb> colours;
  colours.reserve(palette.colours.size());
  for (const gameview::Rgb& colour : palette.colours) {
    colours.push_back({colour.red, colour.green, colour.blue});
  }
  std::vector<std::uint8_t> indices;
  indices.reserve(sheet.pixels.size());
  for (const int pixel : sheet.pixels) {
    // Checked before the cast, which would turn kClear (-1) into index 255.
    if (pixel < 0 || pixel >= gameview::Palette::kColours) return {};
    indices.push_back(static_cast<std::uint8_t>(pixel));
  }
  return png::IndexedPngBytes(sheet.width, sheet.height, colours, indices);
}

}  // namespace tools::tblfont
