#pragma once

#include <cstddef>
#include <string_view>

#include "model/entry_table.h"

namespace model {

// The one way a visible text goes into an entry, for the entry editor, paste and a patch import
// alike.

// The most characters of visible text real entry number holds: its stored length less its
// cheat tail, so that a text of this length and the tail fill it exactly.
std::size_t EntryRoom(const EntryTable& table, int number);

// Puts text into entry number as its visible text, after which comes the entry's own cheat
// tail. The paste buffer takes text + tail as it is and leaves changed alone. A real entry
// keeps its stored length: a cheat entry's text is upper-cased, a text longer than the room is
// cut to it, zero fill makes up the rest, and changed becomes true.
void StoreEntry(EntryTable& table, int number, std::string_view text);

}  // namespace model
