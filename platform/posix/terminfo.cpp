#include "platform/posix/terminfo.h"

#include <curses.h>

namespace platform {

std::string TerminfoString(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr tells an absent capability (null) from a name that is no string one (-1).
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return std::string();
  return value;
}

}  // namespace platform
