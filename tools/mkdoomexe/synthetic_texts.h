#pragma once

#include <string>
#include <string_view>

#include "tools/mkdoomexe/random_bytes.h"

namespace tools::mkdoomexe {

// An invented text for an entry of the given description, as the executable would hold it
// in a slot of slotLength bytes: message texts with zero fill, cheat sequences in their shown
// form with the terminator 255 (and the parameter part 1, 0, 0 where the cheat takes digits).
std::string SyntheticEntryText(std::string_view description, int slotLength, RandomBytes& random);

}  // namespace tools::mkdoomexe
