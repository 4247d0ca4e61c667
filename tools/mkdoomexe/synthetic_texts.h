#pragma once

#include <string>

#include "model/game_version.h"
#include "tools/mkdoomexe/random_bytes.h"

namespace tools::mkdoomexe {

// An invented text for entry n of the version, as the executable would hold it in a slot of
// slotLength bytes: message texts with zero fill, cheat sequences in their shown form with the
// terminator 255 (and the parameter part 1, 0, 0 where the cheat takes digits). The texts take
// the shapes of the game's own (a menu message's line breaks and closing "press a key.", the
// quit prompt's "%s" and second part, a finale's short lines), in words of our own.
std::string SyntheticEntryText(const model::GameVersion& version, int n, int slotLength,
                               RandomBytes& random);

}  // namespace tools::mkdoomexe
