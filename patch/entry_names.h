#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/game_version.h"

namespace patch {

// What a patch calls the entries of one version: each entry's description
// (model::EntryDescription), its [STRINGS] mnemonic as import reads it and as export writes it
// (bex_mnemonics.h), and indexes over them. They depend on the version text alone, so they are
// worked out once for a version and kept, instead of for every patch read or written.
struct EntryNames {
  std::vector<std::string> descriptions;      // for entries 0 to kTableTextCapacity - 1
  std::vector<std::string> mnemonics;         // empty for an entry [STRINGS] cannot name
  std::vector<std::string> writtenMnemonics;  // empty where export writes a Text block
  // (mnemonic in ASCII lower case, entry) for every entry with a mnemonic, sorted, so that
  // the entries one mnemonic names follow each other in entry order.
  std::vector<std::pair<std::string, int>> byLowerMnemonic;

  // The entries whose mnemonic equals name ignoring ASCII case, in entry order.
  std::vector<int> NamedBy(std::string_view name) const;
};

// The names of the entries of the version, or of no version (a table's version text that
// names none: every name is empty); shared, never changed.
std::shared_ptr<const EntryNames> EntryNamesOf(const model::GameVersion* version);

}  // namespace patch
