/*
 * Splits one stored table entry; number indexes the texts directly.
 */
#include "editor/entry_values.h"

namespace editor {

model::EntryParts SplitEntry(const model::EntryTable& table, int number) {
  return model::SplitEntryText(table.texts[number]);
}

}  // namespace editor
