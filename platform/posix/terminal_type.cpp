/*
 * Reads the terminal type from TERM and tells whether its terminfo entry can address the cursor;
 * an unset or empty TERM counts as no.
 */
#include "platform/terminal_type.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/posix/terminfo.h"

namespace platform {

std::string TerminalTypeName() {
  const char* name = std::getenv("TERM");
  return name == nullptr ? std::string() : std::string(name);
}

bool TerminalTypeCanPlaceCursor() {
  const std::string name = TerminalTypeName();
  if (name.empty()) return false;
  return TerminalTypeHasString(name.c_str(), STDOUT_FILENO, "cup");
}

}  // namespace platform
