#include "patch/entry_names.h"

#include <algorithm>

#include "model/entry_description.h"
#include "model/entry_table.h"
#include "model/game_version.h"
#include "patch/ascii_case.h"
#include "patch/bex_mnemonics.h"

namespace patch {
namespace {

std::string AsciiLowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = AsciiLower(c);
  return lower;
}

// The names of the version's entries; with no version, every entry's are empty.
std::shared_ptr<const EntryNames> WorkOut(const model::GameVersion* version) {
  auto names = std::make_shared<EntryNames>();
  for (int n = 0; n < model::kTableTextCapacity; ++n) {
    names->descriptions.push_back(version ? model::EntryDescription(*version, n) : "");
    names->mnemonics.push_back(MnemonicForDescription(names->descriptions.back()));
    names->writtenMnemonics.push_back(WrittenMnemonicForDescription(names->descriptions.back()));
    // An entry without a mnemonic stays out of the index, so an empty name finds nothing.
    if (!names->mnemonics.back().empty()) {
      names->byLowerMnemonic.emplace_back(AsciiLowerCase(names->mnemonics.back()), n);
    }
  }
  // Pairs sort by mnemonic, then by entry number; import stops at the first entry past the
  // messages and relies on that order.
  std::sort(names->byLowerMnemonic.begin(), names->byLowerMnemonic.end());
  return names;
}

}  // namespace

std::vector<int> EntryNames::NamedBy(std::string_view name) const {
  // The name compared in lower case as it stands, not copied: a patch's name may be long.
  auto lowerLess = [](std::string_view first, std::string_view second) {
    return std::lexicographical_compare(first.begin(), first.end(), second.begin(), second.end(),
                                        [](char a, char b) {
                                          return static_cast<unsigned char>(AsciiLower(a)) <
                                                 static_cast<unsigned char>(AsciiLower(b));
                                        });
  };
  auto at = std::lower_bound(byLowerMnemonic.begin(), byLowerMnemonic.end(), name,
                             [&](const std::pair<std::string, int>& row, std::string_view key) {
                               return lowerLess(row.first, key);
                             });
  std::vector<int> entries;
  for (; at != byLowerMnemonic.end() && EqualIgnoringAsciiCase(at->first, name); ++at) {
    entries.push_back(at->second);
  }
  return entries;
}

std::shared_ptr<const EntryNames> EntryNamesOf(const model::GameVersion* version) {
  // Worked out once for every version, and once for no version (a table file may hold any
  // version text).
  static const std::vector<std::shared_ptr<const EntryNames>> kept = [] {
    std::vector<std::shared_ptr<const EntryNames>> all;
    for (const model::GameVersion& version : model::kGameVersions) all.push_back(WorkOut(&version));
    all.push_back(WorkOut(nullptr));
    return all;
  }();
  return version ? kept[static_cast<std::size_t>(version->index)] : kept.back();
}

}  // namespace patch
