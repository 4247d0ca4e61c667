#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// A piece of a terminal byte stream that is no command a screen library sends on its own.
struct ForeignControl {
  std::size_t offset;
  std::string bytes;
  std::string what;
};

// Reads the bytes a program sent to a UTF-8 terminal and lists what would let file contents
// take over the terminal: C0 controls other than those of cursor motion, the bell and the
// character set shifts (BS, HT, LF, CR, BEL, SO, SI), DEL, C1 controls (as characters or raw
// bytes), malformed UTF-8, and escape sequences that are none of CSI, OSC, a character set
// designation or the two-byte commands ESC = > 7 8 M D E c.
std::vector<ForeignControl> ForeignControls(std::string_view stream);

// A readable list of the first findings, for a failure message.
std::string Describe(const std::vector<ForeignControl>& findings, std::size_t limit = 10);

}  // namespace support
