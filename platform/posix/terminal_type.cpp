#include "platform/terminal_type.h"

#include <curses.h>
#include <term.h>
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
  // Looked up on its own, then dropped: the screen library sets the terminal up again when the
  // screen is started, and a terminal already set up stays the current one.
  TERMINAL* const current = cur_term;
  int status = 0;
  if (setupterm(name.c_str(), STDOUT_FILENO, &status) != OK) {
    set_curterm(current);
    return false;
  }
  const bool canPlace = !TerminfoString("cup").empty();
  del_curterm(cur_term);
  set_curterm(current);
  return canPlace;
}

}  // namespace platform
