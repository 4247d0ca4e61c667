#include "platform/posix/terminfo.h"

#include <curses.h>
#include <term.h>

namespace platform {

bool SetUpTerminfo(const char* terminalType, int fd) {
  int status = 0;
  return setupterm(terminalType, fd, &status) == OK;
}

void DropTerminfo() {
  if (cur_term != nullptr) del_curterm(cur_term);
}

std::string TerminfoString(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr tells an absent capability (null) from a name that is no string one (-1).
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return std::string();
  return value;
}

bool TerminfoFlag(const char* name) {
  return tigetflag(name) > 0;
}

int TerminfoNumber(const char* name) {
  const int value = tigetnum(name);
  return value >= 0 ? value : -1;
}

std::string TerminfoCommand(const char* name, int first, int second, int third, int fourth) {
  const std::string format = TerminfoString(name);
  if (format.empty()) return std::string();
  // tparm with its nine parameters is in every curses (tiparm is newer than some systems').
  std::string writable = format;
  const char* filled =
      tparm(writable.data(), static_cast<long>(first), static_cast<long>(second),
            static_cast<long>(third), static_cast<long>(fourth), 0L, 0L, 0L, 0L, 0L);
  return filled == nullptr ? std::string() : WithoutPadding(filled);
}

std::string WithoutPadding(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '<') {
      const std::size_t end = text.find('>', i);
      if (end != std::string::npos) {
        i = end;
        continue;
      }
    }
    plain.push_back(text[i]);
  }
  return plain;
}

}  // namespace platform
