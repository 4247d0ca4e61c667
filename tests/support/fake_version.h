#pragma once

#include "model/game_version.h"

namespace support {

// A fourth version made up for the tests, as a new row of kGameVersions would describe it:
// 25 entries, the last 17 of them cheats, with slots, descriptions and numbers of its own.
namespace fake_version {
using enum model::Placement;

inline constexpr model::LayoutRun kRuns[] = {
    {0, 3000, kStride, {12, 12, 20, 30, 9, 9, 9, 9}},
    {8, 1000, kPacked, {9, 11, 6, 6, 5, 11, 7, 10, 10, 10, 10, 10, 10, 10, 10, 8, 5}},
};

inline constexpr model::DescriptionRun kDescriptions[] = {
    model::FromBaseList(0, 108),  // LEVEL NAME (E1M1) and (E1M2)
    model::OwnText(2, "FAKE DOOM title text"), model::NumberedTexts(3, "FAKE LEVEL NAME (F1M", ")"),
    model::FromBaseList(8, 167),  // the cheats of DOOM 1.666, in its order
};

}  // namespace fake_version

// Made at run time, not a row of the table: its index follows the table's last.
inline model::GameVersion FakeVersion() {
  model::GameVersion version{
      "FAKE DOOM 0.1", 5000, 24, 8, fake_version::kRuns, fake_version::kDescriptions, 99, 23, 2,
      "fake"};
  version.index = static_cast<int8_t>(model::kGameVersions.size());
  return version;
}

}  // namespace support
