/*
 * Checks how the entries of one version are matched with those of another that has different
 * numbers. PairEntriesByDescription returns a vector indexed by target entry, holding the source
 * entry with the same description or kNoCounterpart. The tests go through each ordered pair of
 * versions, then single numbers, then a shortened or unknown source.
 */
#include "model/entry_pairing.h"

#include <gtest/gtest.h>

#include <set>

namespace model {
namespace {

std::set<int> WithoutCounterpart(const std::vector<int>& pairs) {
  std::set<int> missing;
  for (int n = 0; n < static_cast<int>(pairs.size()); ++n) {
    if (pairs[n] == kNoCounterpart) missing.insert(n);
  }
  return missing;
}

std::set<int> Span(int first, int last) {
  std::set<int> numbers;
  for (int n = first; n <= last; ++n) numbers.insert(n);
  return numbers;
}

TEST(EntryPairing, TargetEntriesWithoutCounterpartForEveryOrderedPair) {
  // ULTIMATE DOOM 1.9 alone has the nine episode 4 level names, 137 to 145, and the episode 4
  // completion, 24.
  std::set<int> ultimateOnly = Span(137, 145);
  ultimateOnly.insert(24);
  std::set<int> ultimateFrom1666 = ultimateOnly;
  // Entry 104 is "bad music number", which DOOM 1.9 has too but DOOM 1.666 lacks.
  ultimateFrom1666.insert(104);
  struct Case {
    std::string_view source, target;
    std::set<int> missing;
  };
  // Going to an older version leaves nothing unmatched, because each description of the older one
  // also exists in the newer one.
  const Case cases[] = {
      {kDoom1666Name, kDoom19Name, {103}},
      {kDoom1666Name, kUltimateDoomName, ultimateFrom1666},
      {kDoom19Name, kUltimateDoomName, ultimateOnly},
      {kDoom19Name, kDoom1666Name, {}},
      {kUltimateDoomName, kDoom1666Name, {}},
      {kUltimateDoomName, kDoom19Name, {}},
  };
  for (const Case& c : cases) {
    const GameVersion source = *FindGameVersion(c.source);
    const GameVersion target = *FindGameVersion(c.target);
    const std::vector<int> pairs = PairEntriesByDescription(&source, source.EntryCount(), target);
    ASSERT_EQ(static_cast<int>(pairs.size()), target.EntryCount());
    EXPECT_EQ(WithoutCounterpart(pairs), c.missing) << c.source << " -> " << c.target;
    // Cheat entries pair with cheat entries, in the same order.
    for (int k = 0; k < 17; ++k) {
      EXPECT_EQ(pairs[target.firstCheatEntry + k], source.firstCheatEntry + k);
    }
  }
}

TEST(EntryPairing, ListedPairs) {
  const GameVersion v19 = *FindGameVersion(kDoom19Name);
  const GameVersion ultimate = *FindGameVersion(kUltimateDoomName);
  const std::vector<int> from1666 =
      PairEntriesByDescription(FindGameVersion(kDoom1666Name), 184, v19);
  // The numbers agree up to 102. DOOM 1.9 then inserts its entry 103, so its 104 pairs with 103.
  EXPECT_EQ(from1666[100], 100);
  EXPECT_EQ(from1666[104], 103);
  EXPECT_EQ(from1666[105], 104);
  const std::vector<int> into1666 = PairEntriesByDescription(FindGameVersion(kUltimateDoomName),
                                                             195, *FindGameVersion(kDoom1666Name));
  EXPECT_EQ(into1666[24], 25);
  EXPECT_EQ(into1666[135], 146);
  EXPECT_EQ(PairEntriesByDescription(FindGameVersion(kDoom1666Name), 184, ultimate)[146], 135);
}

TEST(EntryPairing, OnlyTheSourcesEntryCountIsSearched) {
  const GameVersion v19 = *FindGameVersion(kDoom19Name);
  // With a count of 100 the source entries 0 to 99 are searched. Target 100 finds nothing,
  // although DOOM 1.666 does have a match at its own 100.
  const std::vector<int> pairs = PairEntriesByDescription(FindGameVersion(kDoom1666Name), 100, v19);
  EXPECT_EQ(pairs[99], 99);
  EXPECT_EQ(pairs[100], kNoCounterpart);
  // An unknown name gives a null source, which leaves all 185 targets without a counterpart.
  EXPECT_EQ(
      WithoutCounterpart(PairEntriesByDescription(FindGameVersion("DOOM 2.0"), 184, v19)).size(),
      185u);
}

}  // namespace
}  // namespace model
