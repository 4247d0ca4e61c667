#include "editor/entry_values.h"

#include "model/letter_case.h"

namespace editor {

model::EntryParts SplitEntry(const model::EntryTable& table, int number) {
  return model::SplitEntryText(table.texts[number]);
}

void StoreEntry(model::EntryTable& table, int number, const std::string& text,
                const std::string& tail) {
  std::string& value = table.texts[number];
  if (number == table.PasteBufferIndex()) {
    value = text + tail;
    return;
  }
  const std::string shown = number >= table.firstCheatEntry ? model::UpperCase(text) : text;
  const std::size_t storedLength = value.size();
  value = model::JoinEntryText(shown, tail, storedLength);
  value.resize(storedLength);
  table.changed = true;
}

}  // namespace editor
