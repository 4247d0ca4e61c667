/*
 * Tells, without writing, whether a table would put any text into an executable. The file variant
 * finds the executable's version and passes it to the table variant, which stops at the first text
 * that has a slot.
 */
#include "tools/tblpatch/slot_writes.h"

#include <algorithm>
#include <vector>

#include "model/entry_pairing.h"
#include "model/identify_version.h"
#include "platform/file_services.h"
#include "storage/file_byte_source.h"

namespace tools {

bool TableFillsAnySlot(const model::EntryTable& table, const model::GameVersion& target) {
  if (target.name == table.versionText) {
    for (int n = 0; n <= target.lastEntry; ++n) {
      if (!table.texts[n].empty()) return true;
    }
    return false;
  }
  // Keeps the count within the texts' capacity; -1 becomes 0.
  const int sourceCount = std::clamp<int>(table.entryCount, 0, model::kTableTextCapacity);
  for (const int m : model::PairEntriesByDescription(table.versionText, sourceCount, target)) {
    // The kNoCounterpart test must come first, as m indexes the texts.
    if (m != model::kNoCounterpart && !table.texts[m].empty()) return true;
  }
  return false;
}

bool TableFillsAnySlotOf(const model::EntryTable& table, const std::string& exeName) {
  platform::File file;
  if (platform::OpenForReading(exeName, file) != platform::FileResult::kOk) return false;
  storage::FileByteSource source(file);
  const model::Identification identification = model::IdentifyVersion(source);
  file.Close();
  // An unknown version ends here as false, before the dereference.
  return identification.version && TableFillsAnySlot(table, *identification.version);
}

}  // namespace tools
