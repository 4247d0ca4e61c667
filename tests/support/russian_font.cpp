#include "support/russian_font.h"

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
      made.pixels[static_cast<std::size_t>(y * latin.width + x)] = latin.At(fromX, fromY);
    }
  }
  return made;
}

std::vector<gameview::WadLump> RussianFontLumps(const gameview::GameFont& latin) {
  std::vector<gameview::WadLump> lumps;
  for (const RussianGlyph& glyph : kRussianGlyphs) {
    const gameview::Picture* from = latin.Glyph(glyph.latin);
    if (from == nullptr) {
      throw std::invalid_argument(std::string("the font has no glyph ") +
                                  static_cast<char>(glyph.latin));
    }
    lumps.push_back({gameview::GlyphLumpName(glyph.byte - gameview::GameFont::kFirst),
                     gameview::PictureBytes(MadeGlyph(*from, glyph.making))});
  }
  return lumps;
}

}  // namespace support
