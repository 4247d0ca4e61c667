#pragma once

#include <cstdint>
#include <string>

#include "model/entry_table.h"
#include "model/entry_text.h"

namespace editor {

// The visible text and cheat tail of entry number's stored value; the fill is given too but
// belongs to neither. Changes nothing.
model::EntryParts SplitEntry(const model::EntryTable& table, int number);

}  // namespace editor
