#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A compiled terminfo entry's standard section: its capabilities by their place in the
// standard order of booleans, numbers and strings.
struct TerminfoEntry {
  std::vector<bool> flags;
  std::vector<int> numbers;  // -1 where absent or cancelled
  std::vector<std::optional<std::string>> strings;
};

// The entry in a compiled file's bytes, in the legacy format (16-bit numbers) or the 32-bit
// one; nothing where the bytes are damaged (a size past the file, an offset past the table).
std::optional<TerminfoEntry> ParseTerminfoEntry(std::string_view bytes);
// The entry of a terminal type, found where ncurses looks for it; nothing where none is.
std::optional<TerminfoEntry> ReadTerminfoEntry(const std::string& terminalType);

enum class CapabilityKind { kFlag, kNumber, kString };
// The place of a standard capability our callers ask for; nothing for any other name.
std::optional<int> CapabilityIndex(std::string_view name, CapabilityKind kind);

}  // namespace platform
