#pragma once

#include <optional>

#include "model/byte_source.h"
#include "model/game_version.h"

namespace model {

struct Identification {
  bool readFailed = false;  // the probe could not read; the caller handles it as a file failure
  std::optional<GameVersion> version;
};

// Tries the versions in the order of kGameVersions and returns the first whose probe offset
// holds the signature. Reads at most four bytes per version and nothing else.
Identification IdentifyVersion(ByteSource& executable);

}  // namespace model
