#include "model/entry_kinds.h"

#include <gtest/gtest.h>

#include <string>

#include "model/entry_description.h"
#include "model/game_version.h"

namespace model {
namespace {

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

TEST(EntryKinds, KnownEntriesByDescription) {
  struct Case {
    std::string_view version;
    int entry;
    TextKind kind;
    std::string_view flat;
  };
  const Case cases[] = {
      {kDoom1666Name, 0, TextKind::kHudMessage, ""},    // gamma level OFF
      {kDoom1666Name, 5, TextKind::kMenuMessage, ""},   // DOOM quit message 1
      {kDoom1666Name, 20, TextKind::kMenuMessage, ""},  // DOOM II quit message 8
      {kDoom1666Name, 21, TextKind::kFinaleText, "FLOOR4_8"},
      {kDoom1666Name, 23, TextKind::kFinaleText, "MFLR8_4"},
      {kDoom1666Name, 24, TextKind::kFinaleText, "SLIME16"},
      {kDoom1666Name, 28, TextKind::kFinaleText, "RROCK13"},
      {kDoom1666Name, 29, TextKind::kFinaleText, "RROCK19"},
      {kDoom1666Name, 30, TextKind::kHudMessage, ""},   // game saved
      {kDoom1666Name, 31, TextKind::kMenuMessage, ""},  // can't load in a netgame
      {kDoom1666Name, 44, TextKind::kMenuMessage, ""},  // the quit prompt
      {kDoom1666Name, 107, TextKind::kHudMessage, ""},  // cheat chainsaw
      {kDoom1666Name, 108, TextKind::kLevelName, ""},   // E1M1
      {kDoom1666Name, 166, TextKind::kLevelName, ""},   // DOOM II level 32
      {kDoom19Name, 103, TextKind::kHudMessage, ""},    // bad music number
      {kDoom19Name, 27, TextKind::kFinaleText, "RROCK17"},
      {kUltimateDoomName, 22, TextKind::kFinaleText, "SFLR6_1"},
      {kUltimateDoomName, 24, TextKind::kFinaleText, "MFLR8_3"},
      {kUltimateDoomName, 25, TextKind::kFinaleText, "SLIME16"},
      {kUltimateDoomName, 26, TextKind::kFinaleText, "RROCK14"},
      {kUltimateDoomName, 27, TextKind::kFinaleText, "RROCK07"},
      {kUltimateDoomName, 145, TextKind::kLevelName, ""},  // E4M9
      {kUltimateDoomName, 177, TextKind::kLevelName, ""},  // DOOM II level 32
  };
  for (const Case& c : cases) {
    const GameVersion& version = GameVersionNamed(c.version);
    EXPECT_EQ(KindOfText(version, c.entry), c.kind) << c.version << " " << c.entry;
    EXPECT_EQ(FinaleFlat(version, c.entry), c.flat) << c.version << " " << c.entry;
  }
}

// Every completion text, and only those, is drawn on a flat.
TEST(EntryKinds, EveryFinaleTextAndNoOtherEntryHasAFlat) {
  for (const GameVersion& version : kGameVersions) {
    int finales = 0;
    for (int n = 0; n <= version.lastEntry; ++n) {
      const bool finale = KindOfText(version, n) == TextKind::kFinaleText;
      finales += finale ? 1 : 0;
      EXPECT_EQ(FinaleFlat(version, n).empty(), !finale) << version.name << " " << n;
    }
    EXPECT_EQ(finales, version == GameVersionNamed(kUltimateDoomName) ? 10 : 9) << version.name;
  }
}

EntryTable Doom19Table() {
  EntryTable table;
  table.versionText = std::string(kDoom19Name);
  table.entryCount = GameVersionNamed(kDoom19Name).EntryCount();
  table.firstCheatEntry = GameVersionNamed(kDoom19Name).firstCheatEntry;
  table.texts[5] = std::string("are you sure?\nreally?\0\0\0", 24);
  table.texts[13] = "doom ii, leaving";
  table.texts[44] = "%s\n\n(press y to quit, 100%%.)";
  table.texts[52] = "Marked Spot";
  table.texts[53] = "%s %d";
  table.texts[30] = std::string("game saved.\0\0", 13);
  table.texts[33] = "quicksave over '%s'?";
  return table;
}

TEST(EntryKinds, ShownTextComposesTheQuitPromptAndTheMarkedSpot) {
  const EntryTable table = Doom19Table();
  struct Case {
    int entry;
    std::string_view shown;
  };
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
  for (const Case& c : cases) EXPECT_EQ(ShownText(table, c.entry), c.shown) << c.entry;
}

TEST(EntryKinds, ShownTextOfATableOfNoKnownVersionIsTheVisibleText) {
  EntryTable table = Doom19Table();
  table.versionText = "SOME OTHER DOOM";
  EXPECT_EQ(ShownText(table, 5), "are you sure?\nreally?");
}

}  // namespace
}  // namespace model
