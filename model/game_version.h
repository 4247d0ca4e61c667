#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace model {

// One of the three DOOM executables the system knows, with its fixed constants.
struct GameVersion {
  std::string_view name;
  int32_t probeOffset;  // 0-based file offset of the four signature bytes
  int16_t lastEntry;
  int16_t firstCheatEntry;

  int16_t EntryCount() const { return static_cast<int16_t>(lastEntry + 1); }
};

inline constexpr std::string_view kDoom1666Name = "DOOM 1.666";
inline constexpr std::string_view kDoom19Name = "DOOM 1.9";
inline constexpr std::string_view kUltimateDoomName = "ULTIMATE DOOM 1.9";

// The versions in the order in which identification tries them.
inline constexpr std::array<GameVersion, 3> kGameVersions = {{
    {kDoom1666Name, 676536, 183, 167},
    {kDoom19Name, 699408, 184, 168},
    {kUltimateDoomName, 704796, 194, 178},
}};

// The signature every known executable holds at its version's probe offset.
inline constexpr std::string_view kVersionSignature = "fuck";

// The version of that exact name, or none (a table file may carry any version text).
std::optional<GameVersion> FindGameVersion(std::string_view name);

}  // namespace model
