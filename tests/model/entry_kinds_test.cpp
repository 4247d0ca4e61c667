/*
 * Checks how an entry is classified by where the game shows it, which background flat a finale
 * text gets, and what the player would see of it. KindOfText and FinaleFlat work from a version
 * and an entry number. ComposedText works from a loaded table, since some entries are shown only
 * after being put into another entry's format. ComposedTextOfEdit does the same for text not yet
 * stored, and also maps each position of the edit to a position in the shown text. The composing
 * tests share one small DOOM 1.9 table.
 */
#include "model/entry_kinds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/entry_description.h"
#include "model/game_version.h"

namespace model {
namespace {

// The split lies at firstCheatEntry: each number below it has a kind, while the cheats from there
// to lastEntry have none. The numbers just outside the version, -1 and lastEntry + 1, have none
// either.
TEST(EntryKinds, EveryMessageEntryOfEveryVersionHasAKindAndNoCheatHasOne) {
  for (const GameVersion& version : kGameVersions) {
    for (int n = 0; n <= version.lastEntry; ++n) {
      if (n < version.firstCheatEntry) {
        EXPECT_TRUE(KindOfText(version, n).has_value())
            << version.name << " " << n << " " << EntryDescription(version, n);
      } else {
        EXPECT_FALSE(KindOfText(version, n).has_value())
            << version.name << " " << n << " " << EntryDescription(version, n);
      }
    }
    EXPECT_FALSE(KindOfText(version, -1).has_value()) << version.name;
    EXPECT_FALSE(KindOfText(version, version.lastEntry + 1).has_value()) << version.name;
  }
}

// The entry of the version with that description, or -1.
int EntryDescribed(const GameVersion& version, std::string_view description) {
  for (int n = 0; n <= version.lastEntry; ++n) {
    // Descriptions are unique within a version, so the first match is the one match.
    if (EntryDescription(version, n) == description) return n;
  }
  return -1;
}

TEST(EntryKinds, KnownEntriesByDescription) {
  struct Case {
    std::string_view version;
    std::string_view description;
    std::optional<TextKind> kind;
    std::string_view flat;
  };
  const TextKind hud = TextKind::kHudMessage;
  const TextKind menu = TextKind::kMenuMessage;
  const TextKind finale = TextKind::kFinaleText;
  const TextKind title = TextKind::kLevelName;
  // Entries are looked up by description because their numbers move between versions. "DOOM II
  // LEVEL 6 completion", for one, is entry 24 in DOOM 1.666 and 25 in ULTIMATE DOOM 1.9.
  const Case cases[] = {
      {kDoom1666Name, "gamma level OFF", hud, ""},
      {kDoom1666Name, "DOOM exit prompt message 1", menu, ""},
      {kDoom1666Name, "DOOM II exit prompt message 8", menu, ""},
      {kDoom1666Name, "DOOM episode 1 completion", finale, "FLOOR4_8"},
      {kDoom1666Name, "DOOM episode 3 completion", finale, "MFLR8_4"},
      {kDoom1666Name, "DOOM II LEVEL 6 completion", finale, "SLIME16"},
      {kDoom1666Name, "DOOM II found secret level 1", finale, "RROCK13"},
      {kDoom1666Name, "DOOM II found secret level 2", finale, "RROCK19"},
      {kDoom1666Name, "game saved", hud, ""},
      {kDoom1666Name, "can't load in a netgame", menu, ""},
      {kDoom1666Name, "verify quit to dos [%s=random exit message]", menu, ""},
      {kDoom1666Name, "got BFG9000", hud, ""},
      {kDoom1666Name, "cheat chainsaw", hud, ""},
      {kDoom1666Name, "LEVEL NAME (E1M1)", title, ""},
      {kDoom1666Name, "DOOM II LEVEL NAME (LEVEL 32)", title, ""},
      {kDoom1666Name, "CHEAT CODE: toggle map mode", std::nullopt, ""},
      {kDoom19Name, "bad music number", hud, ""},
      {kDoom19Name, "DOOM II LEVEL 30 completion", finale, "RROCK17"},
      {kUltimateDoomName, "DOOM episode 2 completion", finale, "SFLR6_1"},
      {kUltimateDoomName, "ULTIMATE DOOM episode 4 completion", finale, "MFLR8_3"},
      {kUltimateDoomName, "DOOM II LEVEL 11 completion", finale, "RROCK14"},
      {kUltimateDoomName, "DOOM II LEVEL 20 completion", finale, "RROCK07"},
      {kUltimateDoomName, "LEVEL NAME (E4M9)", title, ""},
      {kUltimateDoomName, "CHEAT CODE: toggle position display", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const GameVersion& version = *FindGameVersion(c.version);
    const int entry = EntryDescribed(version, c.description);
    // A misspelt description must stop the test here. KindOfText gives no value for -1, which is
    // just what the cheat rows expect, so such a row could otherwise pass unnoticed.
    ASSERT_GE(entry, 0) << c.version << " " << c.description;
    EXPECT_EQ(KindOfText(version, entry), c.kind) << c.version << " " << c.description;
    EXPECT_EQ(FinaleFlat(version, entry), c.flat) << c.version << " " << c.description;
  }
}

// Every completion text, and only those, is drawn on a flat.
TEST(EntryKinds, EveryFinaleTextAndNoOtherEntryHasAFlat) {
  for (const GameVersion& version : kGameVersions) {
    int finales = 0;
    for (int n = 0; n <= version.lastEntry; ++n) {
      // An empty optional compares unequal to a kind, so cheat entries count as no finale without
      // a separate check.
      const bool finale = KindOfText(version, n) == TextKind::kFinaleText;
      finales += finale ? 1 : 0;
      EXPECT_EQ(FinaleFlat(version, n).empty(), !finale) << version.name << " " << n;
    }
    // Nine finale texts are three DOOM episodes, four DOOM II levels (6, 11, 20 and 30) and two
    // secret levels. ULTIMATE DOOM 1.9 adds the completion of episode 4.
    EXPECT_EQ(finales, version == *FindGameVersion(kUltimateDoomName) ? 10 : 9) << version.name;
  }
}

// Fills in just the entries that the composing tests read: the quit messages 5 and 13 with their
// format at 44, the marked spot text 52 with its format at 53, and two plain messages, 30 and 33.
EntryTable Doom19Table() {
  EntryTable table;
  table.version = model::TableVersion(kDoom19Name);
  table.entryCount = FindGameVersion(kDoom19Name)->EntryCount();
  table.firstCheatEntry = FindGameVersion(kDoom19Name)->firstCheatEntry;
  // The length has to be given, because a string built from a bare literal would end at the first
  // zero. Here 21 visible characters and 3 zeros make 24.
  table.texts[5] = std::string("are you sure?\nreally?\0\0\0", 24);
  table.texts[13] = "doom ii, leaving";
  table.texts[44] = "%s\n\n(press y to quit, 100%%.)";
  table.texts[52] = "Marked Spot";
  table.texts[53] = "%s %d";
  table.texts[30] = std::string("game saved.\0\0", 13);
  table.texts[33] = "quicksave over '%s'?";
  return table;
}

TEST(EntryKinds, ComposedTextPutsQuitPromptAndMarkedSpotTogether) {
  const EntryTable table = Doom19Table();
  struct Case {
    int entry;
    std::string_view shown;
  };
  // A quit message replaces "%s" in entry 44, and "%%" comes out as one "%". Entry 44 itself is
  // shown with the first quit message, entry 5. Entries 52 and 53 give the same result, since each
  // is the other's missing half, with 0 standing in for "%d". The zeros after the text of 5 and 30
  // are left out. Entry 185 is the paste buffer, so it gives nothing, as -1 does.
  const Case cases[] = {
      {5, "are you sure?\nreally?\n\n(press y to quit, 100%.)"},
      {13, "doom ii, leaving\n\n(press y to quit, 100%.)"},
      {44, "are you sure?\nreally?\n\n(press y to quit, 100%.)"},
      {52, "Marked Spot 0"},
      {53, "Marked Spot 0"},
      {30, "game saved."},
      {33, "quicksave over '%s'?"},  // the save game's name is the player's
      {-1, ""},
      {185, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ComposedText(table, c.entry), c.shown) << c.entry;
}

TEST(EntryKinds, AnEditIsShownAsItsEntryWouldBeAndItsCharactersFollowed) {
  const EntryTable table = Doom19Table();
  struct Case {
    int entry;
    std::string_view edit;
    std::string_view shown;
    std::vector<std::size_t> places;
  };
  // Places holds one position for each character of the edit and one more for its end. In
  // "x%sy%%z" both characters of "%s" map to 1, where the 21 inserted characters begin, so "y"
  // lands on 22. Both characters of "%%" map to 23, "z" to 24 and the end to 25. For entry 5 the
  // end maps to 2, just before the text added by the format.
  const Case cases[] = {
      {30, "hi", "hi", {0, 1, 2}},
      {5, "ab", "ab\n\n(press y to quit, 100%.)", {0, 1, 2}},
      {13, "", "\n\n(press y to quit, 100%.)", {0}},
      // The format itself: "%s" takes the first quit message, 21 characters.
      {44, "x%sy%%z", "xare you sure?\nreally?y%z", {0, 1, 1, 22, 23, 23, 24, 25}},
      {52, "Spot", "Spot 0", {0, 1, 2, 3, 4}},
      {53, "%d:%s", "0:Marked Spot", {0, 0, 1, 2, 2, 13}},
      {-1, "lost", "", {}},
  };
  for (const Case& c : cases) {
    const ComposedEdit shown = ComposedTextOfEdit(table, c.entry, c.edit);
    EXPECT_EQ(shown.text, c.shown) << c.entry;
    EXPECT_EQ(shown.places, c.places) << c.entry;
  }
  // An entry's own visible text is shown as ComposedText shows it.
  for (int n : {5, 13, 30, 33, 44, 52, 53}) {
    // Going through c_str() cuts the text at its first zero, which matters for entries 5 and 30,
    // whose stored texts carry zero fill.
    const std::string visible(table.texts[static_cast<std::size_t>(n)].c_str());
    EXPECT_EQ(ComposedTextOfEdit(table, n, visible).text, ComposedText(table, n)) << n;
  }
}

TEST(EntryKinds, AnEditTheGameWouldNotShowHasNoPlaces) {
  EntryTable table = Doom19Table();
  table.texts[44] = "quit now?";  // the quit message has no "%s" to go into
  // The edit "ab" has nowhere to appear, so the format is shown alone. Empty places tell this
  // apart from an empty edit that is shown, which still has the one place {0}.
  const ComposedEdit shown = ComposedTextOfEdit(table, 5, "ab");
  EXPECT_EQ(shown.text, "quit now?");
  EXPECT_TRUE(shown.places.empty());
}

TEST(EntryKinds, ComposedTextOfATableOfNoKnownVersionIsTheVisibleText) {
  EntryTable table = Doom19Table();
  // Only the version changes. The format is still at entry 44, but without a known version row
  // nothing marks entry 5 as a quit message, so its text comes back up to the first zero.
  table.version = model::TableVersion("SOME OTHER DOOM");
  EXPECT_EQ(ComposedText(table, 5), "are you sure?\nreally?");
}

}  // namespace
}  // namespace model
