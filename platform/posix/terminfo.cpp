#include "platform/posix/terminfo.h"

#include <curses.h>
#include <term.h>

namespace platform {
namespace {

// The entry this file read last and what for. While it is still the current one, setting up
// the same terminal type for the same descriptor takes it as it is: the terminal type's check
// at start and the display's open then read the database once between them.
struct ReadEntry {
  TERMINAL* entry = nullptr;
  std::string terminalType;
  int fd = -1;
};
ReadEntry gLastRead;

}  // namespace

bool TerminfoIsSetUpFor(const char* terminalType, int fd) {
  return cur_term != nullptr && cur_term == gLastRead.entry && gLastRead.fd == fd &&
         gLastRead.terminalType == terminalType;
}

bool SetUpTerminfo(const char* terminalType, int fd) {
  if (TerminfoIsSetUpFor(terminalType, fd)) return true;
  int status = 0;
  if (setupterm(terminalType, fd, &status) != OK) return false;
  gLastRead = ReadEntry{cur_term, terminalType, fd};
  return true;
}

bool TerminalTypeHasString(const char* terminalType, int fd, const char* name) {
  TERMINAL* const current = cur_term;
  if (current == nullptr || TerminfoIsSetUpFor(terminalType, fd)) {
    return SetUpTerminfo(terminalType, fd) && !TerminfoString(name).empty();
  }
  // Another terminal's entry is in use: this one is read on its own and let go again.
  const ReadEntry inUse = gLastRead;
  int status = 0;
  bool has = false;
  if (setupterm(terminalType, fd, &status) == OK) {
    has = !TerminfoString(name).empty();
    del_curterm(cur_term);
  }
  set_curterm(current);
  gLastRead = inUse;
  return has;
}

void DropTerminfo() {
  if (cur_term == nullptr) return;
  if (cur_term == gLastRead.entry) gLastRead = ReadEntry{};
  del_curterm(cur_term);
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
