#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace model {

// How a run places each entry after its first one, from the previous entry's last byte.
enum class Placement : uint8_t {
  kStride,   // last + 2: one byte between the slots
  kAligned,  // last + 2, rounded up to a multiple of 4
  kPacked,   // last + 1: back to back
};

inline constexpr int kMaxRunLength = 40;

// Consecutive entries placed by one rule from the run's first byte. The slot lengths are
// listed in entry order; the unused rest of the array is 0 and ends the list.
struct LayoutRun {
  int16_t firstEntry;
  int32_t firstByte;
  Placement placement;
  int16_t lengths[kMaxRunLength];
};

struct VersionLayout {
  std::string_view versionName;
  std::span<const LayoutRun> runs;
};

std::span<const VersionLayout> VersionLayouts();

}  // namespace model
