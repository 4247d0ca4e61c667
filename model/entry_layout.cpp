#include "model/entry_layout.h"

#include <array>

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

struct ExpandedLayout {
  std::string_view versionName;
  std::vector<EntrySlot> slots;
};

const std::vector<ExpandedLayout>& ExpandedLayouts() {
  static const std::vector<ExpandedLayout> layouts = [] {
    std::vector<ExpandedLayout> expanded;
    for (const VersionLayout& layout : VersionLayouts()) {
      expanded.push_back({layout.versionName, ExpandRuns(layout.runs)});
    }
    return expanded;
  }();
  return layouts;
}

}  // namespace

const std::vector<EntrySlot>& VersionSlots(std::string_view versionName) {
  static const std::vector<EntrySlot> none;
  for (const ExpandedLayout& layout : ExpandedLayouts()) {
    if (layout.versionName == versionName) return layout.slots;
  }
  return none;
}

std::optional<EntrySlot> EntryRange(std::string_view versionName, int number) {
  const std::vector<EntrySlot>& slots = VersionSlots(versionName);
  if (number < 0 || number >= static_cast<int>(slots.size())) return std::nullopt;
  return slots[number];
}

}  // namespace model
