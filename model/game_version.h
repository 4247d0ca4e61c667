#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/description_runs.h"
#include "model/layout_runs.h"

namespace model {

// One DOOM executable the system knows: everything known about it, in one row of
// kGameVersions. The programs read their facts about a version from here, so a new version
// is a new row (with the run lists it names) and nothing else. The run lists are constant
// data that lives as long as the program.
struct GameVersion {
  std::string_view name;  // as table files hold it and the editor shows it
  int32_t probeOffset;    // 0-based file offset of the four signature bytes
  int16_t lastEntry;
  int16_t firstCheatEntry;
  std::span<const LayoutRun> layoutRuns;            // the slots of its entries
  std::span<const DescriptionRun> descriptionRuns;  // its entries' descriptions
  int16_t patchDoomVersion;  // the "Doom version" number of a DeHackEd patch for it
  int16_t oldLastEntry;      // its last entry in the earlier numbering of table files (2.0)
  int16_t oldSplitEntry;     // the entry that numbering held as one with the next
  std::string_view exeWord;  // the word that names it on mkdoomexe's command line
  // Its place in kGameVersions, set there: a version's identity is this, not its name.
  int8_t index = -1;

  constexpr int16_t EntryCount() const { return static_cast<int16_t>(lastEntry + 1); }
  constexpr bool operator==(const GameVersion& other) const { return index == other.index; }
};

inline constexpr std::string_view kDoom1666Name = "DOOM 1.666";
inline constexpr std::string_view kDoom19Name = "DOOM 1.9";
inline constexpr std::string_view kUltimateDoomName = "ULTIMATE DOOM 1.9";

// The rows with each one's index set to its place.
template <std::size_t N>
constexpr std::array<GameVersion, N> Indexed(std::array<GameVersion, N> rows) {
  for (std::size_t i = 0; i < N; ++i) rows[i].index = static_cast<int8_t>(i);
  return rows;
}

// The versions in the order in which identification tries them. A row: name, probe offset,
// last entry, first cheat entry, layout runs, description runs, patch "Doom version", last
// entry and split entry of the earlier numbering, mkdoomexe's word. game_version.cpp checks
// every row when it is compiled.
inline constexpr auto kGameVersions = Indexed(std::to_array<GameVersion>({
    {kDoom1666Name, 676536, 183, 167, layout_runs::kDoom1666Runs,
     description_runs::kDoom1666Descriptions, 16, 182, 52, "1.666"},
    {kDoom19Name, 699408, 184, 168, layout_runs::kDoom19Runs, description_runs::kDoom19Descriptions,
     19, 183, 52, "1.9"},
    {kUltimateDoomName, 704796, 194, 178, layout_runs::kUltimateDoomRuns,
     description_runs::kUltimateDoomDescriptions, 21, 193, 53, "ultimate"},
}));

// The signature every known executable holds at its version's probe offset.
inline constexpr std::string_view kVersionSignature = "fuck";

// The row of kGameVersions of that exact name, or null (a table file may carry any version
// text). A table finds its version once, through TableVersion; this is for a name given
// otherwise.
const GameVersion* FindGameVersion(std::string_view name);

}  // namespace model
