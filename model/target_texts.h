#pragma once

#include <string>
#include <vector>

#include "model/entry_table.h"
#include "model/game_version.h"

namespace model {

enum class CheatForm {
  kShown,   // cheat texts as the table holds them and the editor shows them
  kStored,  // cheat texts encoded as the executable stores them
};

// The text the table gives each entry of the target version, in the target's entry order: by
// entry number when the target is of the table's version, otherwise from the first table
// entry of equal description. An empty text gives its entry nothing (no counterpart, or an
// empty table text). Texts are as long as the table holds them, not cut to any slot.
std::vector<std::string> TextsForTarget(const EntryTable& table, const GameVersion& target,
                                        CheatForm form);

}  // namespace model
