#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/entry_table.h"
#include "model/game_version.h"

namespace tools::tblconv {

// The earlier numbering of a version's entries (format 2.0): one entry fewer, because the
// "marked spot" message and the text that shows a mark number were one entry, splitEntry.
struct OldNumbering {
  int16_t oldLastEntry;
  int splitEntry;
};

// As the version's row in kGameVersions gives it; none for no version (a table's version text
// that names none).
std::optional<OldNumbering> OldNumberingOf(const model::GameVersion* version);

// Both lists of the converter have room for this many texts.
inline constexpr int kConverterListCapacity = model::kTableTextCapacity;

// The texts in the current numbering: entry k = splitEntry becomes its first 11 bytes and,
// as entry k + 1, the 5 bytes from position 12 on (the zero byte between the two is dropped);
// the entries after it move up by one. A shorter entry k gives what it has of those bytes.
std::vector<std::string> SplitOldEntry(const std::vector<std::string>& oldTexts, int splitEntry);

}  // namespace tools::tblconv
