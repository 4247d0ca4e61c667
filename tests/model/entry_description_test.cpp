/*
 * Checks the short text that names each numbered entry of a game version. EntryDescription turns a
 * version record and an entry number into that text, and BaseDescription gives the same kind of
 * text from one list of 184 that the versions share. The newer versions insert extra entries among
 * the shared ones, so one text can stand at different numbers. The tests pin the numbers around
 * those insertions, then the empty results, then compare whole versions with the shared list.
 */
#include "model/entry_description.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "model/game_version.h"
#include "model/table_version.h"

namespace model {
namespace {

TEST(EntryDescription, ListedDescriptions) {
  struct Case {
    std::string_view version;
    int entry;
    std::string_view description;
  };
  // The rows sit on both sides of each shift. "clipping OFF" is entry 103 in DOOM 1.666, 104 in
  // DOOM 1.9 after "bad music number" is inserted at 103, and 105 in ULTIMATE DOOM 1.9, where the
  // episode 4 completion at 24 adds one more.
  const Case cases[] = {
      {kDoom1666Name, 0, "gamma level OFF"},
      {kDoom1666Name, 5, "DOOM exit prompt message 1"},
      {kDoom1666Name, 12, "DOOM exit prompt message 8"},
      {kDoom1666Name, 13, "DOOM II exit prompt message 1"},
      {kDoom1666Name, 20, "DOOM II exit prompt message 8"},
      {kDoom1666Name, 21, "DOOM episode 1 completion"},
      {kDoom1666Name, 100, "got weapons+ammo+200 armor"},
      {kDoom1666Name, 103, "clipping OFF"},
      {kDoom1666Name, 107, "cheat chainsaw"},
      {kDoom1666Name, 108, "LEVEL NAME (E1M1)"},
      {kDoom1666Name, 117, "LEVEL NAME (E2M1)"},
      {kDoom1666Name, 134, "LEVEL NAME (E3M9)"},
      {kDoom1666Name, 135, "DOOM II LEVEL NAME (LEVEL 1)"},
      {kDoom1666Name, 166, "DOOM II LEVEL NAME (LEVEL 32)"},
      {kDoom1666Name, 167, "CHEAT CODE: toggle map mode"},
      {kDoom1666Name, 183, "CHEAT CODE: toggle position display"},
      {kDoom19Name, 102, "music change"},
      {kDoom19Name, 103, "bad music number"},
      {kDoom19Name, 104, "clipping OFF"},
      {kDoom19Name, 168, "CHEAT CODE: toggle map mode"},
      {kDoom19Name, 184, "CHEAT CODE: toggle position display"},
      {kUltimateDoomName, 23, "DOOM episode 3 completion"},
      {kUltimateDoomName, 24, "ULTIMATE DOOM episode 4 completion"},
      {kUltimateDoomName, 25, "DOOM II LEVEL 6 completion"},
      {kUltimateDoomName, 103, "music change"},
      {kUltimateDoomName, 104, "bad music number"},
      {kUltimateDoomName, 105, "clipping OFF"},
      {kUltimateDoomName, 136, "LEVEL NAME (E3M9)"},
      {kUltimateDoomName, 137, "LEVEL NAME (E4M1)"},
      {kUltimateDoomName, 145, "LEVEL NAME (E4M9)"},
      {kUltimateDoomName, 146, "DOOM II LEVEL NAME (LEVEL 1)"},
      {kUltimateDoomName, 178, "CHEAT CODE: toggle map mode"},
      {kUltimateDoomName, 194, "CHEAT CODE: toggle position display"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EntryDescription(FindGameVersion(c.version), c.entry), c.description)
        << c.version << " " << c.entry;
  }
}

TEST(EntryDescription, UnknownVersionsAndNumbersGiveEmptyTexts) {
  // These numbers exist in all three versions, so an empty result here comes from the null row and
  // not from the number.
  for (int n : {0, 24, 103, 183}) {
    EXPECT_EQ(EntryDescription(TableVersion().Row(), n), "");
    EXPECT_EQ(EntryDescription(TableVersion("DOOM 2.0").Row(), n), "");
  }
  // Entry 184 is one past the end of DOOM 1.666, although DOOM 1.9 has an entry of that number.
  EXPECT_EQ(EntryDescription(FindGameVersion(kDoom1666Name), 184), "");
  EXPECT_EQ(EntryDescription(FindGameVersion(kUltimateDoomName), -1), "");
  EXPECT_EQ(BaseDescription(184), "");
}

TEST(EntryDescription, UniqueWithinEveryVersionAndOnlyTheExtrasAreMissingElsewhere) {
  std::set<std::string> base;
  for (int n = 0; n <= 183; ++n) base.insert(BaseDescription(n));
  // A set drops duplicates, so a size of 184 proves that the 184 shared texts all differ.
  EXPECT_EQ(base.size(), 184u);
  std::set<std::string> ultimateExtras = {"bad music number", "ULTIMATE DOOM episode 4 completion"};
  for (int m = 1; m <= 9; ++m) ultimateExtras.insert("LEVEL NAME (E4M" + std::to_string(m) + ")");
  // A version added to kGameVersions needs a row here as well, because extras.at throws for a name
  // it does not hold.
  const std::map<std::string_view, std::set<std::string>> extras = {
      {kDoom1666Name, {}},
      {kDoom19Name, {"bad music number"}},
      {kUltimateDoomName, ultimateExtras},
  };
  for (const GameVersion& version : kGameVersions) {
    std::set<std::string> seen;
    std::set<std::string> notInBase;
    for (int n = 0; n <= version.lastEntry; ++n) {
      const std::string description = EntryDescription(version, n);
      EXPECT_TRUE(seen.insert(description).second) << version.name << " " << description;
      if (!base.count(description)) notInBase.insert(description);
    }
    // Taking the extras away must leave the whole shared list, which shows that no shared text is
    // missing. For ULTIMATE DOOM 1.9 that is 195 - 11 = 184.
    EXPECT_EQ(seen.size() - notInBase.size(), base.size()) << version.name;
    EXPECT_EQ(notInBase, extras.at(version.name)) << version.name;
  }
}

}  // namespace
}  // namespace model
