#pragma once

#include <cstdint>
#include <string>

#include "model/entry_table.h"
#include "model/entry_text.h"

namespace editor {

// The visible text and cheat tail of entry number's stored value; the fill is given too but
// belongs to neither. Changes nothing.
model::EntryParts SplitEntry(const model::EntryTable& table, int number);

// Puts text and tail back into entry number. The paste buffer takes text + tail as it is and
// leaves changed alone. A real entry keeps its stored length: a cheat entry's text is
// upper-cased, zero fill makes up the rest, and changed becomes true. Callers keep text + tail
// within the stored length; anything past it would be cut.
void StoreEntry(model::EntryTable& table, int number, const std::string& text,
                const std::string& tail);

}  // namespace editor
