#include "editor/entry_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/character_map.h"
#include "model/entry_description.h"
#include "platform/unicode_text.h"

namespace editor::test {
namespace {

// The number of the DOOM 1.9 entry of that description.
int Described(const std::string& description) {
  for (int number = 0; number < 185; ++number) {
    if (model::EntryDescription(model::FindGameVersion("DOOM 1.9"), number) == description)
      return number;
  }
  ADD_FAILURE() << "no entry is described as " << description;
  return -1;
}

// A table shaped like DOOM 1.9 (cheats from 168, the paste buffer 185) with a few texts set.
model::EntryTable SearchedTable() {
  model::EntryTable table;
  table.version = model::TableVersion("DOOM 1.9");
  table.entryCount = 185;
  table.firstCheatEntry = 168;
  table.texts[3] = std::string("ds ltqcndbntkmyj\0\0\0", 19);  // "вы действительно" in ru-keyboard
  table.texts[10] = "XYLO one";
  table.texts[20] = "the xylo two";
  table.texts[30] = "line\nbreak";
  table.texts[40] = "only here";
  table.texts[50] = "say \"hi\"";
  // Past the stop byte: the cheat tail and fill are no visible text.
  table.texts[60] = std::string("visible\1hidden\xFF", 15);
  table.texts[70] = "buhe %s?";  // "игру %s?" in ru-keyboard, a format's directive kept
  table.texts[170] = "IDDQD";
  table.texts[185] = "unique paste";
  return table;
}

struct SearchCase {
  const char* label;
  const char* map;
  std::u32string query;
  // The search begins behind this number, wraps past the last entry and comes to the number itself
  // last. With hits at 10 and 20, starting after 15 gives 20 and after 20 gives 10; the only hit,
  // at 40, is found again from 40.
  int after;
  std::optional<int> found;
};

TEST(FindEntry, GoesToTheNextEntryThatHoldsTheTextIgnoringCaseThroughTheMap) {
  const model::EntryTable table = SearchedTable();
  const int badlyNeeded = Described("got badly needed medkit");
  const SearchCase cases[] = {
      {"the next hit after the start", "cp437", U"xylo", 0, 10},
      {"the next hit after a hit", "cp437", U"xylo", 10, 20},
      {"between two hits", "cp437", U"xylo", 15, 20},
      {"wrapping past the end", "cp437", U"xylo", 20, 10},
      {"from the last entry", "cp437", U"xylo", 184, 10},
      {"from the paste buffer's row", "cp437", U"xylo", 185, 10},
      {"the one hit is the selected entry", "cp437", U"ONLY here", 40, 40},
      {"capitals match small letters", "cp437", U"Xylo ONE", 0, 10},
      {"a description", "cp437", U"BADLY NEEDED", 0, badlyNeeded},
      {"a description under another map", "ru-keyboard", U"badly needed", 0, badlyNeeded},
      {"a cheat", "cp437", U"iddqd", 0, 170},
      {"a line break reads as a blank", "cp437", U"line break", 0, 30},
      {"Cyrillic through the map", "ru-keyboard", U"действительно", 0, 3},
      {"Cyrillic capitals through the map", "ru-keyboard", U"ВЫ ДЕЙСТВИТЕЛЬНО", 0, 3},
      {"Cyrillic without the map", "cp437", U"действительно", 0, std::nullopt},
      {"the bytes the map redraws", "ru-keyboard", U"ltqcndbntkmyj", 0, std::nullopt},
      {"a format's directive as itself", "ru-keyboard", U"игру %s", 0, 70},
      {"not as the map's letters", "ru-keyboard", U"%ы", 0, std::nullopt},
      {"the bytes as themselves", "cp437", U"ltqcndbntkmyj", 0, 3},
      {"a byte the map has no character for", "ru-keyboard", U"\"hi", 0, std::nullopt},
      {"that byte without the map", "cp437", U"\"hi", 0, 50},
      {"the visible text ends at its stop byte", "cp437", U"hidden", 0, std::nullopt},
      {"the paste buffer is not searched", "cp437", U"unique paste", 0, std::nullopt},
      {"an empty text", "cp437", U"", 0, std::nullopt},
  };
  for (const SearchCase& c : cases) {
    const model::CharacterMap& map = *model::CharacterMap::BuiltIn(c.map);
    EXPECT_EQ(FindEntry(table, map, c.query, c.after), c.found) << c.label;
  }
}

// A byte outside 32 to 126 reads as the map's character for it, as a catalog carries it: a
// translation in a code page's upper half is found by its letters.
TEST(FindEntry, HighBytesMatchTheCharacterTheMapGivesThem) {
  model::EntryTable table = SearchedTable();
  table.texts[80] = "caf\x82 au lait";
  table.texts[90] = "\x80\x81\x82 hmm";  // "АБВ" in the code page read below
  std::string error;
  const std::optional<model::CharacterMap> cyrillic = model::CharacterMap::FromMappingFile(
      "cyrillic",
      "0x20\t0x0020\n0x68\t0x0068\n0x6D\t0x006D\n0x80\t0x0410\n0x81\t0x0411\n"
      "0x82\t0x0412\n",
      error);
  ASSERT_TRUE(cyrillic) << error;
  const model::CharacterMap& cp437 = model::CharacterMap::Default();
  EXPECT_EQ(FindEntry(table, cp437, U"CAFÉ", 0), 80);
  EXPECT_EQ(FindEntry(table, *cyrillic, U"абв hmm", 0), 90);
  // A map that lists no character for the byte: it matches nothing.
  EXPECT_EQ(FindEntry(table, *model::CharacterMap::BuiltIn("ascii"), U"caf", 0), 80);
  EXPECT_EQ(FindEntry(table, *model::CharacterMap::BuiltIn("ascii"), U"café", 0), std::nullopt);
}

TEST(FindEntry, TheNoTableStateHasNothingToFind) {
  const model::EntryTable empty;
  EXPECT_EQ(FindEntry(empty, model::CharacterMap::Default(), U"a", 0), std::nullopt);
}

}  // namespace
}  // namespace editor::test
