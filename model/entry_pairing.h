#pragma once

#include <string_view>
#include <vector>

#include "model/game_version.h"

namespace model {

inline constexpr int kNoCounterpart = -1;

// For every entry n of the target version, the first source entry m (0 to
// sourceEntryCount - 1) of the source version text whose description equals that of n, or
// kNoCounterpart. This is how a table is written into an executable of another version.
std::vector<int> PairEntriesByDescription(std::string_view sourceVersionText, int sourceEntryCount,
                                          const GameVersion& target);

}  // namespace model
