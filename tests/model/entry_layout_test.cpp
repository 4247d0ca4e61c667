/*
 * Checks where each entry's text lies in the game file of each version. The layout is kept as runs
 * of consecutive entries, each with a start byte and a list of lengths. VersionSlots gives the
 * slots of a whole version, and EntryRange gives one slot or nothing. A slot's first and last byte
 * are both part of it. The tests compare listed offsets, then check rules that hold across a
 * version: totals, gaps between slots, the packing of cheats and the distance from the version
 * signatures.
 */
#include "model/entry_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "model/game_version.h"
#include "model/layout_runs.h"

namespace model {
namespace {

TEST(EntryLayout, ListedSlots) {
  struct Case {
    std::string_view version;
    int entry;
    int32_t first, last;
  };
  // Entry numbers do not follow the order of bytes in the file. In DOOM 1.666 entry 166 starts at
  // 683320, while the first cheat, entry 167, starts far earlier at 611864.
  const Case cases[] = {
      {kDoom1666Name, 0, 607812, 607836},       {kDoom1666Name, 1, 607838, 607862},
      {kDoom1666Name, 20, 609142, 609220},      {kDoom1666Name, 21, 666556, 666995},
      {kDoom1666Name, 29, 669972, 670063},      {kDoom1666Name, 30, 674328, 674338},
      {kDoom1666Name, 166, 683320, 683335},     {kDoom1666Name, 167, 611864, 611868},
      {kDoom1666Name, 168, 615488, 615496},     {kDoom1666Name, 183, 615623, 615630},
      {kDoom19Name, 100, 704116, 704135},       {kDoom19Name, 101, 704140, 704161},
      {kDoom19Name, 103, 704180, 704199},       {kDoom19Name, 168, 633992, 633996},
      {kDoom19Name, 169, 637616, 637624},       {kDoom19Name, 184, 637751, 637758},
      {kUltimateDoomName, 24, 695476, 695978},  {kUltimateDoomName, 104, 709568, 709587},
      {kUltimateDoomName, 137, 710840, 710857}, {kUltimateDoomName, 145, 711028, 711037},
      {kUltimateDoomName, 146, 711052, 711068}, {kUltimateDoomName, 194, 642379, 642386},
  };
  for (const Case& c : cases) {
    const auto slot = EntryRange(*FindGameVersion(c.version), c.entry);
    // The slot is dereferenced next, so a missing one has to end the test here.
    ASSERT_TRUE(slot) << c.version << " " << c.entry;
    EXPECT_EQ(*slot, (EntrySlot{c.first, c.last})) << c.version << " " << c.entry;
  }
}

TEST(EntryLayout, NoSlotOutsideTheVersionsEntries) {
  const GameVersion& v1666 = *FindGameVersion(kDoom1666Name);
  const GameVersion& ultimate = *FindGameVersion(kUltimateDoomName);
  EXPECT_FALSE(EntryRange(v1666, 184));  // the paste buffer numbers
  EXPECT_FALSE(EntryRange(*FindGameVersion(kDoom19Name), 185));
  EXPECT_FALSE(EntryRange(ultimate, 195));
  EXPECT_FALSE(EntryRange(v1666, -1));
  // The last valid number is checked as well, so a bound set one too low would show up beside the
  // refusals above.
  EXPECT_TRUE(EntryRange(ultimate, 194));
}

TEST(EntryLayout, EveryVersionHasOneSlotPerEntryAndTheTextTotals) {
  struct Case {
    std::string_view version;
    int total;
  };
  // The total of DOOM 1.9 is that of DOOM 1.666 plus 20, which is the length of its extra entry
  // 103 at 704180 to 704199.
  const Case cases[] = {{kDoom1666Name, 8384}, {kDoom19Name, 8404}, {kUltimateDoomName, 9087}};
  int allSlots = 0;
  for (const Case& c : cases) {
    const GameVersion version = *FindGameVersion(c.version);
    const std::vector<EntrySlot>& slots = VersionSlots(*FindGameVersion(c.version));
    ASSERT_EQ(static_cast<int>(slots.size()), version.EntryCount());
    allSlots += static_cast<int>(slots.size());
    int total = 0;
    for (const EntrySlot& slot : slots) {
      total += slot.Length();
      EXPECT_GE(slot.Length(), 5);
      EXPECT_LE(slot.Length(), 619);
      EXPECT_GE(slot.first, 607812);
      EXPECT_LE(slot.last, 711819);
    }
    EXPECT_EQ(total, c.total) << c.version;
  }
  // 184 + 185 + 195 entries make 564 slots.
  EXPECT_EQ(allSlots, 564);
}

TEST(EntryLayout, RunsStartWhereTheirEntryNumbersSay) {
  for (const VersionLayout& layout : VersionLayouts()) {
    // The count carries on from one run to the next, so each run must begin at the number right
    // after the previous run's last entry, with no gap and no overlap.
    int next = 0;
    for (const LayoutRun& run : layout.runs) {
      EXPECT_EQ(run.firstEntry, next) << layout.versionName;
      EXPECT_EQ(EntryRange(*FindGameVersion(layout.versionName), next)->first, run.firstByte);
      // A run ends at a length of 0 or when its array is full. The bound is tested first, because
      // a full run has no closing 0 and the second test would read past the array.
      while (next - run.firstEntry < kMaxRunLength && run.lengths[next - run.firstEntry] != 0) {
        ++next;
      }
    }
  }
}

TEST(EntryLayout, SlotsNeverOverlapAndMessageSlotsHaveAFreeByteAfterThem) {
  for (const GameVersion& version : kGameVersions) {
    std::vector<EntrySlot> slots = VersionSlots(version);
    for (int n = 0; n < static_cast<int>(slots.size()); ++n) {
      for (int m = 0; m < static_cast<int>(slots.size()); ++m) {
        if (m == n) continue;
        // Both ends belong to a slot, so two slots are apart when one ends strictly before the
        // other begins. Each pair is compared, since neighbours by number need not be neighbours
        // in the file.
        const bool apart = slots[n].last < slots[m].first || slots[m].last < slots[n].first;
        EXPECT_TRUE(apart) << version.name << " " << n << " and " << m;
        // Cheat slots are left out because they lie back to back, so the byte after one can be the
        // first byte of the next. For a message such as entry 0 of DOOM 1.666, the byte 607837
        // lies between its slot and that of entry 1 at 607838.
        if (n < version.firstCheatEntry) {
          EXPECT_FALSE(slots[n].last + 1 >= slots[m].first && slots[n].last + 1 <= slots[m].last)
              << version.name << " byte after " << n;
        }
      }
    }
  }
}

TEST(EntryLayout, CheatSlotsAreTheFirstAloneThenSixteenBackToBack) {
  for (const GameVersion& version : kGameVersions) {
    const EntrySlot first = *EntryRange(version, version.firstCheatEntry);
    EXPECT_EQ(first.Length(), 5);
    int packed = 0;
    for (int n = version.firstCheatEntry + 1; n <= version.lastEntry; ++n) {
      const EntrySlot slot = *EntryRange(version, n);
      // The second cheat opens the packed block and has no packed neighbour before it. In DOOM
      // 1.666 the first cheat ends at 611868 and the second starts at 615488.
      if (n > version.firstCheatEntry + 1) {
        EXPECT_EQ(slot.first, EntryRange(version, n - 1)->last + 1) << version.name << n;
      }
      packed += slot.Length();
    }
    // In DOOM 1.666 the block runs from 615488 to 615630, which is 143 bytes with both ends
    // counted.
    EXPECT_EQ(packed, 143) << version.name;
  }
}

TEST(EntryLayout, FirstTwentyOneEntriesAreTwoFixedWidthArrays) {
  for (const GameVersion& version : kGameVersions) {
    const int32_t base = EntryRange(version, 0)->first;
    for (int n = 0; n <= 20; ++n) {
      const EntrySlot slot = *EntryRange(version, n);
      // Five slots stand 26 bytes apart, followed by sixteen 80 bytes apart, each one byte shorter
      // than its step. For entry 20 of DOOM 1.666 this gives 607812 + 130 + 80 * 15 = 609142.
      const int32_t expected = n < 5 ? base + 26 * n : base + 26 * 5 + 80 * (n - 5);
      EXPECT_EQ(slot.first, expected) << version.name << " " << n;
      EXPECT_EQ(slot.Length(), n < 5 ? 25 : 79);
    }
  }
}

TEST(EntryLayout, NoProbeOffsetFallsInsideAnySlot) {
  for (const GameVersion& probe : kGameVersions) {
    for (const GameVersion& version : kGameVersions) {
      for (const EntrySlot& slot : VersionSlots(version)) {
        // The signature takes up four bytes, probeOffset to probeOffset + 3. Each is held against
        // the slots of all versions, not just its own, so text written into one version's slots
        // cannot change the bytes that mark another.
        EXPECT_TRUE(probe.probeOffset + 3 < slot.first || probe.probeOffset > slot.last)
            << probe.name << " signature inside a slot of " << version.name;
      }
    }
  }
  // The signature sits four bytes after the last byte of entry 54 (55 in ULTIMATE DOOM 1.9).
  EXPECT_EQ(EntryRange(*FindGameVersion(kDoom1666Name), 54)->last + 4, 676536);
  EXPECT_EQ(EntryRange(*FindGameVersion(kDoom19Name), 54)->last + 4, 699408);
  // The extra entry 24 moves the later texts up by one, so entry 54 of the other two versions is
  // entry 55 here.
  EXPECT_EQ(EntryRange(*FindGameVersion(kUltimateDoomName), 55)->last + 4, 704796);
}

}  // namespace
}  // namespace model
