#include "gameview/flat.h"

#include <algorithm>

#include "gameview/wad_bytes.h"

namespace gameview {

std::optional<Flat> LoadFlat(const WadStack& wads, std::string_view name, std::string& error) {
  const std::optional<std::string_view> bytes = wads.Find(name);
  if (!bytes) {
    error = "the WADs have no flat " + ShownName(name);
    return std::nullopt;
  }
  Flat flat;
  flat.name = std::string(name);
  // The game copies 64 rows of 64 bytes from the lump's start; a longer lump's rest is unread.
  if (bytes->size() < flat.pixels.size()) {
    error = "the flat " + ShownName(name) + " is " + std::to_string(bytes->size()) +
            " bytes long, shorter than a flat's " + std::to_string(flat.pixels.size());
    return std::nullopt;
  }
  std::transform(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(flat.pixels.size()),
                 flat.pixels.begin(), [](char c) { return static_cast<std::uint8_t>(c); });
  return flat;
}

}  // namespace gameview
