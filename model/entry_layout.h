#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace model {

// The bytes an executable reserves for one entry: 0-based file offsets, both inclusive.
struct EntrySlot {
  int32_t first;
  int32_t last;

  int32_t Length() const { return last - first + 1; }
  bool operator==(const EntrySlot&) const = default;
};

// The slot of entry number n in the executable of the named version; none for a name that
// is not a version name and for numbers outside 0 to the version's last entry.
std::optional<EntrySlot> EntryRange(std::string_view versionName, int number);

// Every slot of the named version in entry order (empty for an unknown name).
const std::vector<EntrySlot>& VersionSlots(std::string_view versionName);

}  // namespace model
