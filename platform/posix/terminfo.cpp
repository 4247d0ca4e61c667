#include "platform/posix/terminfo.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/posix/terminfo_entry.h"
#include "platform/posix/terminfo_parameters.h"

namespace platform {
namespace {

// The entry read last and what for. While it is the current one, setting up the same terminal
// type for the same descriptor takes it as it is: the terminal type's check at start and the
// display's open then read the database once between them.
struct ReadEntry {
  std::shared_ptr<const TerminfoEntry> entry;
  std::string terminalType;
  int fd = -1;
};
ReadEntry gLastRead;
std::shared_ptr<const TerminfoEntry> gCurrent;

// As curses does on setting up: the terminal's own size, where it tells it, or LINES and
// COLUMNS, over the entry's lines and cols.
void TakeTerminalSize(TerminfoEntry& entry, int fd) {
  const auto lines = CapabilityIndex("lines", CapabilityKind::kNumber);
  const auto columns = CapabilityIndex("cols", CapabilityKind::kNumber);
  if (entry.numbers.size() <= static_cast<std::size_t>(std::max(*lines, *columns))) {
    entry.numbers.resize(std::max(*lines, *columns) + 1, -1);
  }
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) == 0) {
    if (size.ws_row > 0) entry.numbers[*lines] = size.ws_row;
    if (size.ws_col > 0) entry.numbers[*columns] = size.ws_col;
  }
  for (const auto& [variable, index] :
       {std::pair{"LINES", *lines}, std::pair{"COLUMNS", *columns}}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && std::atoi(value) > 0) entry.numbers[index] = std::atoi(value);
  }
}

std::shared_ptr<const TerminfoEntry> Read(const char* terminalType, int fd) {
  const char* type = terminalType != nullptr ? terminalType : std::getenv("TERM");
  if (type == nullptr) return nullptr;
  std::optional<TerminfoEntry> entry = ReadTerminfoEntry(type);
  if (!entry) return nullptr;
  TakeTerminalSize(*entry, fd);
  return std::make_shared<const TerminfoEntry>(std::move(*entry));
}

std::optional<std::string> StringOf(const TerminfoEntry* entry, const char* name) {
  const std::optional<int> index = CapabilityIndex(name, CapabilityKind::kString);
  if (entry == nullptr || !index || static_cast<std::size_t>(*index) >= entry->strings.size()) {
    return std::nullopt;
  }
  return entry->strings[*index];
}

}  // namespace

bool TerminfoIsSetUpFor(const char* terminalType, int fd) {
  return gCurrent != nullptr && gCurrent == gLastRead.entry && gLastRead.fd == fd &&
         gLastRead.terminalType == terminalType;
}

bool SetUpTerminfo(const char* terminalType, int fd) {
  if (TerminfoIsSetUpFor(terminalType, fd)) return true;
  std::shared_ptr<const TerminfoEntry> entry = Read(terminalType, fd);
  if (entry == nullptr) return false;
  gCurrent = entry;
  gLastRead = ReadEntry{entry, terminalType, fd};
  return true;
}

bool TerminalTypeHasString(const char* terminalType, int fd, const char* name) {
  if (gCurrent == nullptr || TerminfoIsSetUpFor(terminalType, fd)) {
    return SetUpTerminfo(terminalType, fd) && !TerminfoString(name).empty();
  }
  // Another terminal's entry is in use: this one is read on its own and let go again.
  const std::shared_ptr<const TerminfoEntry> other = Read(terminalType, fd);
  const std::optional<std::string> value = StringOf(other.get(), name);
  return value && !value->empty();
}

void DropTerminfo() {
  if (gCurrent == nullptr) return;
  if (gCurrent == gLastRead.entry) gLastRead = ReadEntry{};
  gCurrent = nullptr;
}

const void* CurrentTerminfoEntry() {
  return gCurrent.get();
}

std::string TerminfoString(const char* name) {
  return StringOf(gCurrent.get(), name).value_or(std::string());
}

bool TerminfoFlag(const char* name) {
  const std::optional<int> index = CapabilityIndex(name, CapabilityKind::kFlag);
  return gCurrent != nullptr && index &&
         static_cast<std::size_t>(*index) < gCurrent->flags.size() && gCurrent->flags[*index];
}

int TerminfoNumber(const char* name) {
  const std::optional<int> index = CapabilityIndex(name, CapabilityKind::kNumber);
  if (gCurrent == nullptr || !index ||
      static_cast<std::size_t>(*index) >= gCurrent->numbers.size()) {
    return -1;
  }
  return gCurrent->numbers[*index];
}

std::string TerminfoCommand(const char* name, int first, int second, int third, int fourth) {
  const std::string format = TerminfoString(name);
  if (format.empty()) return std::string();
  return WithoutPadding(
      FillTerminfoParameters(format, {first, second, third, fourth, 0, 0, 0, 0, 0}));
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
