#include "model/entry_layout.h"

#include <map>

#include "model/layout_runs.h"

namespace model {
namespace {

int32_t NextFirstByte(int32_t previousLast, Placement placement) {
  switch (placement) {
    case Placement::kStride:
      return previousLast + 2;
    case Placement::kAligned:
      return (previousLast + 2 + 3) / 4 * 4;
    case Placement::kPacked:
      return previousLast + 1;
  }
  return previousLast + 1;
}

// The runs of one version laid out slot by slot. The runs follow each other in entry order.
std::vector<EntrySlot> ExpandRuns(std::span<const LayoutRun> runs) {
  std::vector<EntrySlot> slots;
  for (const LayoutRun& run : runs) {
    int32_t first = run.firstByte;
    for (int i = 0; i < kMaxRunLength && run.lengths[i] != 0; ++i) {
      if (i > 0) first = NextFirstByte(slots.back().last, run.placement);
      slots.push_back({first, first + run.lengths[i] - 1});
    }
  }
  return slots;
}

}  // namespace

const std::vector<EntrySlot>& VersionSlots(const GameVersion& version) {
  // Each run list is laid out once, the first time it is asked for; the programs have one
  // thread.
  static std::map<const LayoutRun*, std::vector<EntrySlot>> expanded;
  const auto [found, added] = expanded.try_emplace(version.layoutRuns.data());
  if (added) found->second = ExpandRuns(version.layoutRuns);
  return found->second;
}

std::optional<EntrySlot> EntryRange(const GameVersion& version, int number) {
  const std::vector<EntrySlot>& slots = VersionSlots(version);
  if (number < 0 || number >= static_cast<int>(slots.size())) return std::nullopt;
  return slots[number];
}

}  // namespace model
