#include "model/entry_pairing.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "model/entry_description.h"

namespace model {

std::vector<int> PairEntriesByDescription(std::string_view sourceVersionText, int sourceEntryCount,
                                          const GameVersion& target) {
  // The first source entry of each description wins, as a search in increasing order finds.
  // A source text that is no version's has no descriptions: nothing pairs with it.
  const std::optional<GameVersion> source = FindGameVersion(sourceVersionText);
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
