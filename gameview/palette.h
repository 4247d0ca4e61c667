#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "gameview/wad.h"

namespace gameview {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

// The colours the game shows its frame in: palette 0 of PLAYPAL (the first 768 bytes; the
// others are the red and gold tints of pain and pick-ups).
struct Palette {
  static constexpr int kColours = 256;
  std::array<Rgb, kColours> colours{};
};

// PLAYPAL's palette 0 from the WADs (the last PLAYPAL, as the game takes it), or none with
// what is wrong in `error` when there is none or it is too short.
std::optional<Palette> LoadPalette(const WadStack& wads, std::string& error);

}  // namespace gameview
