#include "model/entry_store.h"

#include <string>

#include "model/entry_text.h"
#include "model/letter_case.h"

namespace model {

std::size_t EntryRoom(const EntryTable& table, int number) {
  const std::string& stored = table.texts[number];
  // The tail is a part of the stored value, never longer than it.
  return stored.size() - SplitEntryText(stored).cheatTail.size();
}

void StoreEntry(EntryTable& table, int number, std::string_view text) {
  std::string& value = table.texts[number];
  const std::string tail = SplitEntryText(value).cheatTail;
  if (number == table.PasteBufferIndex()) {
    value = std::string(text) + tail;
    return;
  }
  const std::string_view kept = text.substr(0, EntryRoom(table, number));
  const std::string shown = table.IsCheatEntry(number) ? UpperCase(kept) : std::string(kept);
  value = JoinEntryText(shown, tail, value.size());
  table.changed = true;
}

}  // namespace model
