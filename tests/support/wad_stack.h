#pragma once

#include <string>
#include <vector>

#include "gameview/wad.h"

namespace support {

// The WADs' bytes read and stacked in order, the first one at the bottom; a WAD that does not
// read fails the test that asked for it and is left out.
gameview::WadStack StackOfWads(const std::vector<std::string>& wads);

}  // namespace support
