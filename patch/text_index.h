#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace patch {

// The entries that hold each text, for finding a text among many entries often: keys[n] is
// entry n's text, viewed, so the texts must outlive the index. Sorted by the texts' hashes,
// so that the texts themselves are compared only where the hashes agree.
class TextIndex {
 public:
  explicit TextIndex(std::vector<std::string_view> keys);

  // The entries whose text is text, in entry order.
  std::vector<int> EntriesOf(std::string_view text) const;

 private:
  std::vector<std::string_view> keys_;
  std::vector<std::pair<std::size_t, int>> byHash_;  // (hash of keys_[n], n), sorted
};

}  // namespace patch
