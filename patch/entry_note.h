#pragma once

#include <string>

namespace patch {

// Why one entry was not carried over, or what a port will do with it.
struct EntryNote {
  int entry;
  std::string description;
  std::string reason;

  bool operator==(const EntryNote&) const = default;
};

}  // namespace patch
