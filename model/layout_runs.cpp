/*
 * Gathers each version's name and runs from kGameVersions into one table at compile time.
 */
#include "model/layout_runs.h"

#include <array>

#include "model/game_version.h"

namespace model {
namespace {

constexpr auto kVersionLayouts = [] {
  std::array<VersionLayout, kGameVersions.size()> layouts{};
  for (std::size_t i = 0; i < kGameVersions.size(); ++i) {
    layouts[i] = {kGameVersions[i].name, kGameVersions[i].layoutRuns};
  }
  return layouts;
}();

}  // namespace

// The span stays valid for the whole program, since the table has static storage.
std::span<const VersionLayout> VersionLayouts() {
  return kVersionLayouts;
}

}  // namespace model
