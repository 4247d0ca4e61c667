#pragma once

#include <string>
#include <string_view>

#include "model/game_version.h"

namespace model {

// The description of entry number n in the entry numbering of DOOM 1.666 (0 to 183); an
// empty text for other numbers.
std::string BaseDescription(int number);

// The description of entry n of the version, as its description runs give it; an empty text
// for numbers outside 0 to the version's last entry.
std::string EntryDescription(const GameVersion& version, int number);

// The same for a table's version, which is none (null) for a version text that names no
// version: then every description is empty.
std::string EntryDescription(const GameVersion* version, int number);

}  // namespace model
