/*
 * Judges load state by entry count and entry 0 alone.
 */
#include "model/entry_table.h"

namespace model {

bool TableNotLoaded(const EntryTable& table) {
  // The fixed array has texts[0] even when entryCount is 0.
  return table.entryCount - 1 <= 0 && table.texts[0].empty();
}

bool TableLoaded(const EntryTable& table) {
  return table.entryCount - 1 > 0 && !table.texts[0].empty();
}

}  // namespace model
