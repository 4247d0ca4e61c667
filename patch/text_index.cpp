/*
 * Finds entries by a binary search over sorted pairs of hash and entry number.
 */
#include "patch/text_index.h"

#include <algorithm>
#include <functional>

namespace patch {

TextIndex::TextIndex(std::vector<std::string_view> keys) : keys_(std::move(keys)) {
  byHash_.reserve(keys_.size());
  for (std::size_t n = 0; n < keys_.size(); ++n) {
    byHash_.emplace_back(std::hash<std::string_view>()(keys_[n]), static_cast<int>(n));
  }
  std::sort(byHash_.begin(), byHash_.end());
}

std::vector<int> TextIndex::EntriesOf(std::string_view text) const {
  const std::size_t hash = std::hash<std::string_view>()(text);
  std::vector<int> entries;
  // No entry number is below 0, so the search lands on the first pair with this hash; equal hashes
  // are sorted by number.
  for (auto at = std::lower_bound(byHash_.begin(), byHash_.end(), std::pair(hash, 0));
       at != byHash_.end() && at->first == hash; ++at) {
    // Different texts can share a hash.
    if (keys_[static_cast<std::size_t>(at->second)] == text) entries.push_back(at->second);
  }
  return entries;
}

}  // namespace patch
