/*
 * Finds for each entry of the target version the table entry that supplies its text, and encodes
 * cheat texts when the stored form is wanted. Entries without a source keep the empty string the
 * vector was created with.
 */
#include "storage/target_texts.h"

#include <algorithm>

#include "model/cheat_codec.h"
#include "model/entry_pairing.h"

namespace storage {

std::vector<std::string> TextsForTarget(const model::EntryTable& table,
                                        const model::GameVersion& target, CheatForm form) {
  std::vector<std::string> texts(target.EntryCount());
  const bool sameVersion = model::FindGameVersion(table.versionText) == target;
  std::vector<int> sources;
  if (!sameVersion) {
    const int sourceCount = std::clamp<int>(table.entryCount, 0, model::kTableTextCapacity);
    sources = model::PairEntriesByDescription(table.versionText, sourceCount, target);
  }
  for (int n = 0; n <= target.lastEntry; ++n) {
    // n counts target entries, m table entries. If target entry 5 pairs with table entry 7,
    // texts[5] gets table.texts[7].
    const int m = sameVersion ? n : sources[n];
    if (m == model::kNoCounterpart) continue;
    // By number the target's cheat range counts, by description the table's own.
    const bool cheat = sameVersion ? n >= target.firstCheatEntry : m >= table.firstCheatEntry;
    const bool encode = cheat && form == CheatForm::kStored;
    texts[n] = encode ? model::EncodeCheatText(table.texts[m]) : table.texts[m];
  }
  return texts;
}

}  // namespace storage
