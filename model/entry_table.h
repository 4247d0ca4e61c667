#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/table_version.h"

namespace model {

// Room for 204 texts: the largest version needs 195 entries and the paste buffer, and a table
// file may declare up to 203 entries.
inline constexpr int kTableTextCapacity = 204;

// The one table of entry texts of a program run. A default-constructed table is in the
// no-table state. texts[n] for n below entryCount is entry n; texts[entryCount] is the paste
// buffer; texts above it keep what earlier loads left there.
struct EntryTable {
  TableVersion version;  // its version text and the version that text names, if any
  int16_t entryCount = 1;
  int16_t firstCheatEntry = 0;
  std::array<std::string, kTableTextCapacity> texts;
  bool changed = false;

  int16_t PasteBufferIndex() const { return entryCount; }
  std::string& PasteBuffer() { return texts[entryCount]; }
  const std::string& PasteBuffer() const { return texts[entryCount]; }
  bool IsCheatEntry(int number) const { return number >= firstCheatEntry && number < entryCount; }
};

// The two tests of whether a table is loaded. They are not each other's negation: a table
// with more than one entry but an empty entry 0, or with one entry that holds a text, is
// neither. Saving refuses only a table that holds nothing at all; the editor's save command
// acts only on a table that clearly came from a load.

// True while nothing was loaded: at most one entry and entry 0 empty. Saving to an executable
// refuses such a table.
bool TableNotLoaded(const EntryTable& table);

// True when the table has entries and entry 0 holds something.
bool TableLoaded(const EntryTable& table);

}  // namespace model
