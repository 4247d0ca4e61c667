#include "patch/entry_names.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "model/entry_description.h"
#include "model/entry_table.h"
#include "patch/ascii_case.h"
#include "patch/bex_mnemonics.h"

namespace patch {
namespace {

std::string AsciiLowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = AsciiLower(c);
  return lower;
}

std::shared_ptr<const EntryNames> WorkOut(std::string_view versionText) {
  auto names = std::make_shared<EntryNames>();
  for (int n = 0; n < model::kTableTextCapacity; ++n) {
    names->descriptions.push_back(model::EntryDescription(versionText, n));
    names->mnemonics.push_back(MnemonicForDescription(names->descriptions.back()));
    names->writtenMnemonics.push_back(WrittenMnemonicForDescription(names->descriptions.back()));
    if (!names->mnemonics.back().empty()) {
      names->byLowerMnemonic.emplace_back(AsciiLowerCase(names->mnemonics.back()), n);
    }
  }
  std::sort(names->byLowerMnemonic.begin(), names->byLowerMnemonic.end());
  return names;
}

}  // namespace

std::vector<int> EntryNames::NamedBy(std::string_view name) const {
  const std::string lower = AsciiLowerCase(name);
  auto at = std::lower_bound(byLowerMnemonic.begin(), byLowerMnemonic.end(), lower,
                             [](const std::pair<std::string, int>& row, const std::string& key) {
                               return row.first < key;
                             });
  std::vector<int> entries;
  for (; at != byLowerMnemonic.end() && at->first == lower; ++at) entries.push_back(at->second);
  return entries;
}

std::shared_ptr<const EntryNames> EntryNamesOf(std::string_view versionText) {
  // A few versions are in use at once (a table and a patch's target); a version text that no
  // version has (from a table file) is worked out like any other and takes a place in turn.
  struct Kept {
    std::string versionText;
    std::shared_ptr<const EntryNames> names;
  };
  static std::mutex mutex;
  static std::array<Kept, 4> kept;
  static std::size_t next = 0;
  const std::lock_guard<std::mutex> lock(mutex);
  for (const Kept& one : kept) {
    if (one.names && one.versionText == versionText) return one.names;
  }
  Kept& place = kept[next];
  next = (next + 1) % kept.size();
  place = {std::string(versionText), WorkOut(versionText)};
  return place.names;
}

}  // namespace patch
