/*
 * Checks which text of an entry table lands at each entry number of a target game version, and
 * whether it comes out encoded. MarkedTable writes the source number into each text, so a result
 * shows where it was taken from. With equal versions the texts go over by number, with different
 * ones by description, and a table of an unknown version yields blanks.
 */
#include "model/target_texts.h"

#include <gtest/gtest.h>

#include "model/cheat_codec.h"
#include "model/game_version.h"

namespace model {
namespace {

// Dereferenced unchecked, so only names of known versions may be passed.
model::GameVersion Version(std::string_view name) {
  return *FindGameVersion(name);
}

// A table of the version whose texts carry their numbers; cheat texts in shown form.
model::EntryTable MarkedTable(std::string_view versionName) {
  const model::GameVersion version = Version(versionName);
  model::EntryTable table;
  table.version = TableVersion(version.name);
  table.entryCount = version.EntryCount();
  table.firstCheatEntry = version.firstCheatEntry;
  for (int m = 0; m < table.entryCount; ++m) {
    table.texts[m] = (m >= table.firstCheatEntry ? "IDCLEV" : "#") + std::to_string(m);
  }
  return table;
}

TEST(TextsForTarget, SameVersionGivesEveryTextByNumber) {
  const model::EntryTable table = MarkedTable(model::kDoom19Name);
  const model::GameVersion target = Version(model::kDoom19Name);
  const std::vector<std::string> shown = TextsForTarget(table, target, CheatForm::kShown);
  const std::vector<std::string> stored = TextsForTarget(table, target, CheatForm::kStored);
  // The sizes are asserted, not just expected, because the loop indexes both vectors up to the
  // last entry.
  ASSERT_EQ(shown.size(), 185u);
  ASSERT_EQ(stored.size(), 185u);
  for (int n = 0; n <= target.lastEntry; ++n) {
    EXPECT_EQ(shown[n], table.texts[n]) << n;
    const bool cheat = n >= target.firstCheatEntry;
    EXPECT_EQ(stored[n], cheat ? model::EncodeCheatText(table.texts[n]) : table.texts[n]) << n;
  }
  // The loop compares with EncodeCheatText itself and would pass if that changed nothing; this
  // shows that a cheat text really differs once stored.
  EXPECT_NE(stored[168], shown[168]);
}

TEST(TextsForTarget, AnotherVersionGivesTheTextOfEqualDescription) {
  const model::EntryTable table = MarkedTable(model::kDoom1666Name);
  const model::GameVersion target = Version(model::kDoom19Name);
  const std::vector<std::string> shown = TextsForTarget(table, target, CheatForm::kShown);
  const std::vector<std::string> stored = TextsForTarget(table, target, CheatForm::kStored);
  ASSERT_EQ(shown.size(), 185u);
  struct Case {
    int target;
    std::string text;  // in shown form
  };
  // DOOM 1.9 has one entry more, number 103, so from there on the source number is one lower: 104
  // takes "#103" and 184 takes "IDCLEV183".
  const Case cases[] = {
      {0, "#0"},          {100, "#100"},      {102, "#102"}, {103, ""},  // no counterpart
      {104, "#103"},      {105, "#104"},      {166, "#165"}, {167, "#166"},
      {168, "IDCLEV167"}, {184, "IDCLEV183"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown[c.target], c.text) << c.target;
    const bool cheat = c.target >= target.firstCheatEntry;
    EXPECT_EQ(stored[c.target], cheat ? model::EncodeCheatText(c.text) : c.text) << c.target;
  }
}

// A table file may declare a cheat range of its own: by number the target's range decides
// what is encoded, by description the table's.
TEST(TextsForTarget, WhichCheatRangeDecidesTheEncoding) {
  struct Case {
    std::string_view tableVersion;
    int tableEntry;
    int targetEntry;
    bool encoded;
  };
  const Case cases[] = {
      {model::kDoom19Name, 5, 5, false},
      {model::kDoom19Name, 170, 170, true},
      {model::kDoom1666Name, 5, 5, true},
      {model::kDoom1666Name, 167, 168, true},
  };
  for (const Case& c : cases) {
    model::EntryTable table = MarkedTable(c.tableVersion);
    // Now the table calls every entry a cheat. Entry 5 still stays plain when the versions agree,
    // since the target's range decides, but is encoded when they differ.
    table.firstCheatEntry = 0;
    table.texts[c.tableEntry] = "abc";
    const std::vector<std::string> stored =
        TextsForTarget(table, Version(model::kDoom19Name), CheatForm::kStored);
    EXPECT_EQ(stored[c.targetEntry], c.encoded ? model::EncodeCheatText("abc") : "abc")
        << c.tableVersion << " " << c.tableEntry;
  }
}

TEST(TextsForTarget, AVersionTextOfNoKnownVersionGivesNothing) {
  model::EntryTable table = MarkedTable(model::kDoom19Name);
  table.version = TableVersion("DOOM 2.0");
  for (const model::GameVersion& target : model::kGameVersions) {
    for (const CheatForm form : {CheatForm::kShown, CheatForm::kStored}) {
      const std::vector<std::string> texts = TextsForTarget(table, target, form);
      // The result keeps the target's full length even when nothing matches, so it can still be
      // indexed by entry number.
      EXPECT_EQ(static_cast<int>(texts.size()), target.EntryCount());
      for (const std::string& text : texts) EXPECT_EQ(text, "");
    }
  }
}

}  // namespace
}  // namespace model
