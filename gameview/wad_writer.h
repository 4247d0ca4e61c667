#pragma once

#include <string>
#include <vector>

#include "gameview/wad.h"

namespace gameview {

// The bytes of a PWAD holding the lumps in the order given: the header, the lumps' bytes one
// after the other, then the directory. A name is stored in its 8 bytes, NUL-padded; a longer one
// is cut to 8, as the game reads no more of it.
std::string PwadBytes(const std::vector<WadLump>& lumps);

}  // namespace gameview
