#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gameview/wad.h"

namespace gameview {

// A floor picture: 64 by 64 palette indices, row by row, as a finale tiles its background.
struct Flat {
  static constexpr int kSide = 64;
  std::string name;
  std::array<std::uint8_t, kSide * kSide> pixels{};

  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * kSide + x)]; }
};

// The flat of that name as a finale finds it: by name alone (the last lump of the name in the
// WADs), wherever it stands, between F_START and F_END, between a PWAD's FF_START and FF_END,
// or outside any markers. None, with what is wrong in `error`, when there is no such lump or
// it is shorter than a flat.
std::optional<Flat> LoadFlat(const WadStack& wads, std::string_view name, std::string& error);

}  // namespace gameview
