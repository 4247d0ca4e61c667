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
  // Looked up on its own, then dropped: the display reads the entry again when it opens, and a
  // terminal already set up stays the current one.
  TERMINAL* const current = cur_term;
  if (!SetUpTerminfo(name.c_str(), STDOUT_FILENO)) {
    set_curterm(current);
    return false;
  }
  const bool canPlace = !TerminfoString("cup").empty();
  DropTerminfo();
  set_curterm(current);
  return canPlace;
}

}  // namespace platform
