/*
 * Finds which known version an executable is by probing four bytes per candidate, and keeps a
 * failed read apart from no match.
 */
#include "model/identify_version.h"

#include <string>

namespace model {

Identification IdentifyVersion(ByteSource& executable) {
  Identification result;
  int64_t length = 0;
  if (!executable.Length(length)) {
    result.readFailed = true;
    return result;
  }
  for (const GameVersion& candidate : kGameVersions) {
    // A file too short for this probe rules out only this candidate; a later one may still fit.
    if (length < static_cast<int64_t>(candidate.probeOffset) + 4) continue;
    std::string probe;
    if (!executable.ReadAt(candidate.probeOffset, 4, probe)) {
      result.readFailed = true;
      return result;
    }
    if (probe == kVersionSignature) {
      result.version = candidate;
      return result;
    }
  }
  return result;
}

}  // namespace model
