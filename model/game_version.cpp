#include "model/game_version.h"

namespace model {

std::optional<GameVersion> FindGameVersion(std::string_view name) {
  for (const GameVersion& version : kGameVersions) {
    if (version.name == name) return version;
  }
  return std::nullopt;
}

}  // namespace model
