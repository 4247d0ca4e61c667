/*
 * Turns the start of the PLAYPAL lump into a colour table, or gives none with the reason in error.
 */
#include "gameview/palette.h"

namespace gameview {

std::optional<Palette> LoadPalette(const WadStack& wads, std::string& error) {
  const std::optional<std::string_view> bytes = wads.Find("PLAYPAL");
  if (!bytes) {
    error = "the WADs have no palette (lump PLAYPAL)";
    return std::nullopt;
  }
  constexpr std::size_t kBytes = Palette::kColours * 3;
  // Only a short lump is refused; bytes after the first palette are ignored.
  if (bytes->size() < kBytes) {
    error = "the palette lump PLAYPAL is " + std::to_string(bytes->size()) +
            " bytes long, shorter than one palette's " + std::to_string(kBytes);
    return std::nullopt;
  }
  Palette palette;
  for (std::size_t i = 0; i < palette.colours.size(); ++i) {
    // Three bytes make one colour, so colour 2 comes from bytes 6, 7 and 8. The casts keep bytes
    // above 127 from turning negative where char is signed.
    palette.colours[i] = {static_cast<std::uint8_t>((*bytes)[3 * i]),
                          static_cast<std::uint8_t>((*bytes)[3 * i + 1]),
                          static_cast<std::uint8_t>((*bytes)[3 * i + 2])};
  }
  return palette;
}

}  // namespace gameview
