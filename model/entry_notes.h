#pragma once

#include <string>

namespace model {

// Why one entry was not carried over into a patch or a catalog, or what a port will do with it.
struct EntryNote {
  int entry;
  std::string description;
  std::string reason;

  bool operator==(const EntryNote&) const = default;
};

// One piece of a file taken into a table (a patch's line, a catalog's message) and what became
// of it: its line, the entry it reached (-1 where no entry is concerned) and what happened.
struct LineNote {
  int line;
  int entry;
  std::string description;
  std::string text;

  bool operator==(const LineNote&) const = default;
};

}  // namespace model
