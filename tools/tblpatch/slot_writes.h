#pragma once

#include <string>

#include "model/entry_table.h"
#include "model/game_version.h"

namespace tools {

// True when writing the table into an executable of the target version puts a text into at
// least one slot: by entry number for the table's own version, by description otherwise, and
// an empty text writes nothing.
bool TableFillsAnySlot(const model::EntryTable& table, const model::GameVersion& target);

// The same for the executable of that name, whose version is probed read-only; false when it
// cannot be read or is of no known version.
bool TableFillsAnySlotOf(const model::EntryTable& table, const std::string& exeName);

}  // namespace tools
