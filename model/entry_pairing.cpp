#include "model/entry_pairing.h"

#include <string>
#include <unordered_map>

#include "model/entry_description.h"

namespace model {

std::vector<int> PairEntriesByDescription(const GameVersion* source, int sourceEntryCount,
                                          const GameVersion& target) {
  // The first source entry of each description wins, as a search in increasing order finds.
  // No source version has no descriptions: nothing pairs with it.
  std::unordered_map<std::string, int> sourceByDescription;
  for (int m = 0; source && m < sourceEntryCount; ++m) {
    sourceByDescription.try_emplace(EntryDescription(*source, m), m);
  }
  std::vector<int> pairs;
  pairs.reserve(target.EntryCount());
  for (int n = 0; n <= target.lastEntry; ++n) {
    const auto found = sourceByDescription.find(EntryDescription(target, n));
    pairs.push_back(found == sourceByDescription.end() ? kNoCounterpart : found->second);
  }
  return pairs;
}

}  // namespace model
