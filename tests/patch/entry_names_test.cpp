#include "patch/entry_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/entry_description.h"
#include "model/entry_table.h"
#include "model/game_version.h"
#include "model/table_version.h"
#include "patch/bex_mnemonics.h"

namespace patch {
namespace {

// The kept names are those worked out afresh, for every version and for version texts that
// are none (a table file's may be anything), whatever order they are asked for in.
TEST(EntryNames, AreTheNamesOfTheVersionWhateverWasAskedBefore) {
  std::vector<std::string> versions;
  for (const model::GameVersion& version : model::kGameVersions) {
    versions.emplace_back(version.name);
  }
  versions.insert(versions.end(), {"", "DOOM 1.9 ", "doom 1.9", "ANY TEXT"});
  for (int round = 0; round < 3; ++round) {
    for (const std::string& version : versions) {
      SCOPED_TRACE(version);
      const model::GameVersion* row = model::TableVersion(version).Row();
      const auto names = EntryNamesOf(row);
      ASSERT_EQ(names->descriptions.size(), static_cast<std::size_t>(model::kTableTextCapacity));
      for (int n = 0; n < model::kTableTextCapacity; ++n) {
        const std::string description = model::EntryDescription(row, n);
        ASSERT_EQ(names->descriptions[n], description) << n;
        ASSERT_EQ(names->mnemonics[n], MnemonicForDescription(description)) << n;
        ASSERT_EQ(names->writtenMnemonics[n], WrittenMnemonicForDescription(description)) << n;
      }
    }
  }
}

// A mnemonic names its entries in any ASCII letter case, in entry order; QUITMSG names the
// first quit message of DOOM and of DOOM II.
TEST(EntryNames, NamedByFindsEveryEntryOfAMnemonicIgnoringCase) {
  const auto names = EntryNamesOf(model::FindGameVersion(model::kDoom19Name));
  const std::vector<int> quit = names->NamedBy("QuitMsg");
  ASSERT_EQ(quit.size(), 2u);
  EXPECT_LT(quit[0], quit[1]);
  for (const int n : quit) EXPECT_EQ(names->mnemonics[n], "QUITMSG");
  for (int n = 0; n < model::kTableTextCapacity; ++n) {
    if (names->mnemonics[n].empty() || names->mnemonics[n] == "QUITMSG") continue;
    std::string lower = names->mnemonics[n];
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    EXPECT_EQ(names->NamedBy(lower), std::vector<int>{n}) << lower;
  }
  EXPECT_TRUE(names->NamedBy("").empty());
  EXPECT_TRUE(names->NamedBy("QUITMSG ").empty());
}

}  // namespace
}  // namespace patch
