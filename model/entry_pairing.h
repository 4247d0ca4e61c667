#pragma once

#include <vector>

#include "model/game_version.h"

namespace model {

inline constexpr int kNoCounterpart = -1;

// For every entry n of the target version, the first source entry m (0 to
// sourceEntryCount - 1) of the source version whose description equals that of n, or
// kNoCounterpart. This is how a table is written into an executable of another version. The
// source is a table's version: null for a version text that names none, which pairs nothing.
std::vector<int> PairEntriesByDescription(const GameVersion* source, int sourceEntryCount,
                                          const GameVersion& target);

}  // namespace model
