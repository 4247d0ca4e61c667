#pragma once

#include <optional>

#include "model/byte_source.h"
#include "model/game_version.h"

namespace model {

struct Identification {
  bool readFailed = false;  // the probe could not read; the caller handles it as a file failure
  std::optional<GameVersion> version;
};

// Tries the versions in their fixed order and returns the first whose probe offset holds the
// signature. Reads at most three times four bytes and nothing else.
Identification IdentifyVersion(ByteSource& executable);

}  // namespace model
