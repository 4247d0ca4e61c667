#include "platform/terminal_type.h"

namespace platform {

// A Windows console has no terminal type: it is driven through the console calls, which place
// the cursor anywhere.
std::string TerminalTypeName() {
  return std::string();
}

bool TerminalTypeCanPlaceCursor() {
  return true;
}

}  // namespace platform
