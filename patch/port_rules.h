#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace patch {

// The longest replacement a port takes in a Text block for an original of that length: room
// for the original and its terminating zero, rounded up to a multiple of 4, less the zero
// (12 gives 15, 20 gives 23, 46 gives 47). Chocolate Doom rejects the whole patch for a
// longer one.
std::size_t PortTextLimit(std::size_t originalLength);

// The printf items of a text in order ("%s", "%d", ...); "%%" is a plain percent sign and no
// item. The game fills them in, so a replacement must keep those of its original.
std::string FormatItems(std::string_view text);

}  // namespace patch
