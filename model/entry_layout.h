#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/game_version.h"

namespace model {

// The bytes an executable reserves for one entry: 0-based file offsets, both inclusive.
struct EntrySlot {
  int32_t first;
  int32_t last;

  int32_t Length() const { return last - first + 1; }
  bool operator==(const EntrySlot&) const = default;
};

// The slot of entry number n in the executable of the version, as its layout runs give it;
// none for numbers outside 0 to the version's last entry.
std::optional<EntrySlot> EntryRange(const GameVersion& version, int number);

// Every slot of the version in entry order.
const std::vector<EntrySlot>& VersionSlots(const GameVersion& version);

}  // namespace model
