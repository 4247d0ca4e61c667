/*
 * Checks that a version is fully described by its record. A fake record made at run time goes
 * through the description, layout and pairing lookups and must get results from its own data. It
 * has 25 entries: two level names known from the real versions, six texts of its own and 17
 * cheats. The last tests cover the opposite side, where a version is found by its text and must be
 * a row of the table itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/entry_description.h"
#include "model/entry_layout.h"
#include "model/entry_pairing.h"
#include "model/game_version.h"
#include "model/table_version.h"
#include "support/fake_version.h"

namespace model {
namespace {

// A fourth version is one row: the model's lookups take everything from the record, so a
// record made at run time is described, laid out and paired by its own data.

TEST(GameVersionRows, AFakeRowIsDescribedByItsOwnDescriptionRuns) {
  const GameVersion fake = support::FakeVersion();
  const struct {
    int entry;
    std::string description;
  } cases[] = {
      {0, "LEVEL NAME (E1M1)"},
      {1, "LEVEL NAME (E1M2)"},
      {2, "FAKE DOOM title text"},
      {3, "FAKE LEVEL NAME (F1M1)"},
      {7, "FAKE LEVEL NAME (F1M5)"},
      {8, "CHEAT CODE: toggle map mode"},
      {24, "CHEAT CODE: toggle position display"},
      {25, ""},
      {-1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(EntryDescription(fake, c.entry), c.description) << c.entry;
}

TEST(GameVersionRows, AFakeRowIsLaidOutByItsOwnRuns) {
  const GameVersion fake = support::FakeVersion();
  const std::vector<EntrySlot>& slots = VersionSlots(fake);
  ASSERT_EQ(slots.size(), 25u);
  EXPECT_EQ(slots[0], (EntrySlot{3000, 3011}));
  // Each slot here is 12 bytes and the next starts 13 after it, at 3000 + 13 = 3013.
  EXPECT_EQ(slots[1], (EntrySlot{3013, 3024}));  // one byte between strided slots
  EXPECT_EQ(slots[8], (EntrySlot{1000, 1008}));
  EXPECT_EQ(slots[9], (EntrySlot{1009, 1019}));  // packed back to back
  EXPECT_EQ(EntryRange(fake, 24), (EntrySlot{1143, 1147}));
  EXPECT_FALSE(EntryRange(fake, 25));
  // The name of a record that is no row of the table names no version.
  EXPECT_EQ(TableVersion(fake.name).Row(), nullptr);
  EXPECT_EQ(EntryDescription(TableVersion(fake.name).Row(), 0), "");
}

TEST(GameVersionRows, AFakeRowPairsWithTheTableVersionsByDescription) {
  const GameVersion fake = support::FakeVersion();
  for (const GameVersion& source : kGameVersions) {
    // The fake is the target, so the result has its 25 entries whichever version is the source.
    const std::vector<int> pairs = PairEntriesByDescription(&source, source.EntryCount(), fake);
    ASSERT_EQ(pairs.size(), 25u);
    // Compared by description because the source number differs: "LEVEL NAME (E1M1)" is entry 108
    // in DOOM 1.666 but 109 in DOOM 1.9.
    EXPECT_EQ(EntryDescription(source, pairs[0]), "LEVEL NAME (E1M1)") << source.name;
    EXPECT_EQ(pairs[1], pairs[0] + 1);
    for (int n = 2; n <= 7; ++n) EXPECT_EQ(pairs[n], kNoCounterpart) << n;
    // Cheats keep their order, so target 8 pairs with the source's first cheat and 24 with its
    // seventeenth. For DOOM 1.666 these are 167 and 183.
    for (int n = 8; n <= 24; ++n) EXPECT_EQ(pairs[n], source.firstCheatEntry + n - 8) << n;
  }
}

TEST(GameVersionRows, EachRowIsItsOwnVersionByIndexNotByName) {
  for (std::size_t i = 0; i < kGameVersions.size(); ++i) {
    const GameVersion& row = kGameVersions[i];
    // The index must equal the row's position, so inserting or moving a row means renumbering the
    // ones after it.
    EXPECT_EQ(row.index, static_cast<int>(i));
    EXPECT_EQ(FindGameVersion(row.name), &row);
    EXPECT_EQ(TableVersion(row.name).Row(), &row);
    // Addresses are compared, which shows that the lookups return the row of the table and not a
    // copy of it.
    EXPECT_EQ(&TableVersion(row.name).KnownRow(), &row);
    for (const GameVersion& other : kGameVersions) EXPECT_EQ(other == row, &other == &row);
  }
  EXPECT_FALSE(support::FakeVersion() == kGameVersions.back());
}

TEST(GameVersionRows, AVersionTextThatMustBeAVersionsAndIsNoneIsAnError) {
  for (const std::string name : {"DOOM 2.0", "doom 1.9", "NO DOOM ENTRY TABLE LOADED", ""}) {
    const TableVersion version(name);
    EXPECT_EQ(version.Text(), name);
    EXPECT_EQ(version.Row(), nullptr) << name;
    // Row() reports an unknown text with null, while KnownRow() throws. The text of a table that
    // was never loaded is among the names, so code that may meet such a table has to use Row().
    EXPECT_THROW(version.KnownRow(), std::invalid_argument) << name;
  }
}

}  // namespace
}  // namespace model
