#include "model/entry_store.h"

#include <string>

#include "model/entry_text.h"
#include "model/letter_case.h"

namespace model {

std::size_t EntryRoom(const EntryTable& table, int number) {
  const std::string& stored = table.texts[number];
  // The tail is a part of the stored value, never longer than it.
  return stored.size() - SplitEntryView(stored).cheatTail.size();
}

void StoreEntry(EntryTable& table, int number, std::string_view text) {
  std::string& value = table.texts[number];
  // A view into value, which the new text is built beside before it replaces value.
  const std::string_view tail = SplitEntryView(value).cheatTail;
  if (number == table.PasteBufferIndex()) {
    value = JoinEntryText(text, tail, 0);
    return;
  }
  const std::string_view kept = text.substr(0, EntryRoom(table, number));
  if (table.IsCheatEntry(number)) {
    value = JoinEntryText(UpperCase(kept), tail, value.size());
  } else {
    value = JoinEntryText(kept, tail, value.size());
  }
  table.changed = true;
}

}  // namespace model
