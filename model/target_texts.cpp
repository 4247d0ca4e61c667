/*
 * Lays a table's texts out in the target version's entry order, finding each source entry by
 * number or by matched description and encoding cheat texts on request.
 */
#include "model/target_texts.h"

#include <algorithm>

#include "model/cheat_codec.h"
#include "model/entry_pairing.h"

namespace model {

std::vector<std::string> TextsForTarget(const EntryTable& table, const GameVersion& target,
                                        CheatForm form) {
  // Every text starts empty, so an entry skipped below for want of a counterpart stays empty.
  std::vector<std::string> texts(target.EntryCount());
  const bool sameVersion = table.version.Row() && *table.version.Row() == target;
  std::vector<int> sources;
  if (!sameVersion) {
    // A count outside 0 to kTableTextCapacity is brought into that range before pairing: -1
    // becomes 0.
    const int sourceCount = std::clamp<int>(table.entryCount, 0, kTableTextCapacity);
    sources = PairEntriesByDescription(table.version.Row(), sourceCount, target);
  }
  for (int n = 0; n <= target.lastEntry; ++n) {
    const int m = sameVersion ? n : sources[n];
    if (m == kNoCounterpart) continue;
    // By number the target's cheat range counts, by description the table's own.
    const bool cheat = sameVersion ? n >= target.firstCheatEntry : m >= table.firstCheatEntry;
    const bool encode = cheat && form == CheatForm::kStored;
    texts[n] = encode ? EncodeCheatText(table.texts[m]) : table.texts[m];
  }
  return texts;
}

}  // namespace model
