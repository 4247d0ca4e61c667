/*
 * Checks the table that holds a version's texts in memory, and the splitting of one stored text
 * into its parts. A table starts in a state that stands for no table, and its version text, entry
 * count and texts are then set separately. The entry count also decides where the paste buffer
 * lies, and together with the first text it decides whether the table counts as loaded.
 * SplitEntryText and JoinEntryText take an entry apart and put it together again.
 */
#include "model/entry_table.h"

#include <gtest/gtest.h>

#include "model/entry_text.h"

namespace model {
namespace {

TEST(EntryTable, StartsInTheNoTableState) {
  EntryTable table;
  EXPECT_EQ(table.version.Text(), "NO DOOM ENTRY TABLE LOADED");
  EXPECT_EQ(table.version.Row(), nullptr);
  EXPECT_EQ(table.entryCount, 1);
  EXPECT_EQ(table.firstCheatEntry, 0);
  EXPECT_FALSE(table.changed);
  // The paste buffer uses the index equal to entryCount, so 204 texts leave space for at most 203
  // entries.
  EXPECT_EQ(table.texts.size(), 204u);
  for (const std::string& text : table.texts) EXPECT_TRUE(text.empty());
  EXPECT_EQ(table.PasteBufferIndex(), 1);
  EXPECT_TRUE(table.IsCheatEntry(0));  // entry 0 lies in the cheat range in this state
  EXPECT_TRUE(TableNotLoaded(table));
}

// The version text is kept exactly as given; only an exact name finds its row, and a copied
// table keeps the row its text found.
TEST(EntryTable, AVersionTextFindsItsRowOnceAndKeepsIt) {
  struct Case {
    std::string text;
    const GameVersion* row;
  };
  // The match is exact in case, spaces and length. The last text has the 8 characters of "DOOM
  // 1.9" and a zero byte, 9 in all, and so finds no row.
  const Case cases[] = {
      {"DOOM 1.666", &kGameVersions[0]},
      {"DOOM 1.9", &kGameVersions[1]},
      {"ULTIMATE DOOM 1.9", &kGameVersions[2]},
      {"DOOM 1.9 ", nullptr},
      {"doom 1.9", nullptr},
      {"", nullptr},
      {std::string("DOOM 1.9\0", 9), nullptr},
  };
  for (const Case& c : cases) {
    EntryTable table;
    table.version = TableVersion(c.text);
    // The copy is made before the original gets another version, which shows that it holds its own
    // text and row.
    const EntryTable copy = table;
    table.version = TableVersion("ANY OTHER");
    EXPECT_EQ(copy.version.Text(), c.text);
    EXPECT_EQ(copy.version.Row(), c.row) << c.text;
    EXPECT_EQ(table.version.Row(), nullptr);
  }
}

TEST(EntryTable, PasteBufferFollowsTheEntryCount) {
  EntryTable table;
  table.PasteBuffer() = "abc";
  EXPECT_EQ(table.texts[1], "abc");
  // Raising the count moves the paste buffer to another index but does not carry its content
  // along: "abc" was written at 1, and the buffer is now read at 185.
  table.entryCount = 185;
  table.texts[185] = "xyz";
  EXPECT_EQ(table.PasteBuffer(), "xyz");
  // The cheat range ends before entryCount. firstCheatEntry is still 0 here, so it is this upper
  // bound that keeps the paste buffer out.
  EXPECT_FALSE(table.IsCheatEntry(185));
}

TEST(EntryTable, NotLoadedNeedsOneEntryAndAnEmptyFirstText) {
  struct Case {
    int16_t entryCount;
    std::string firstText;
    bool notLoaded;
  };
  const Case cases[] = {
      {1, "", true}, {0, "", true}, {1, "x", false}, {2, "", false}, {184, "", false},
  };
  for (const Case& c : cases) {
    EntryTable table;
    table.entryCount = c.entryCount;
    table.texts[0] = c.firstText;
    EXPECT_EQ(TableNotLoaded(table), c.notLoaded) << c.entryCount << " '" << c.firstText << "'";
  }
}

// Stricter than the save refusal above: {1, "x"} and {2, ""} are neither loaded nor not loaded.
TEST(EntryTable, LoadedNeedsEntriesAndAFirstText) {
  struct Case {
    int16_t entryCount;
    std::string firstText;
    bool loaded;
  };
  // More than one entry and a first text that is not empty are both needed. A single zero byte is
  // enough, because the length of the string counts and not what is visible.
  const Case cases[] = {
      {1, "", false},   {0, "x", false}, {1, "x", false},  {2, "", false},
      {184, "", false}, {2, "x", true},  {185, "x", true}, {203, std::string(1, '\0'), true},
  };
  for (const Case& c : cases) {
    EntryTable table;
    table.entryCount = c.entryCount;
    table.texts[0] = c.firstText;
    EXPECT_EQ(TableLoaded(table), c.loaded) << c.entryCount << " '" << c.firstText << "'";
  }
}

TEST(EntryText, SplitsVisibleTextCheatTailAndFill) {
  using namespace std::string_literals;
  struct Case {
    std::string text, visible, tail, fill;
  };
  // The visible text ends at the first byte that is 0, 1 or 255. After a 0 the rest is fill, even
  // when it holds other characters, as in "there". After a 1 the tail runs through the next 255:
  // "MUS" is followed by a four-byte tail and two zeros of fill.
  const Case cases[] = {
      {"", "", "", ""},
      {"ABC", "ABC", "", ""},
      {"Hello\0\0\0"s, "Hello", "", "\0\0\0"s},
      {"Hi\0there\0"s, "Hi", "", "\0there\0"s},
      {"IDDQD\xFF"s, "IDDQD", "\xFF"s, ""},
      {"IDCLEV\x01\0\0\xFF"s, "IDCLEV", "\x01\0\0\xFF"s, ""},
      {"MUS\x01\0\0\xFF\0\0"s, "MUS", "\x01\0\0\xFF"s, "\0\0"s},
      {"AB\x01\0\0"s, "AB", "\x01\0\0"s, ""},           // no 255 after the marker
      {"AB\xFF\x01\xFF"s, "AB", "\xFF"s, "\x01\xFF"s},  // a 255 first is a tail of one byte
      {"\xFF"s, "", "\xFF"s, ""},
  };
  for (const Case& c : cases) {
    const EntryParts parts = SplitEntryText(c.text);
    EXPECT_EQ(parts.visibleText, c.visible);
    EXPECT_EQ(parts.cheatTail, c.tail);
    EXPECT_EQ(parts.fill, c.fill);
    // The three parts put together must give back each byte of the stored text.
    EXPECT_EQ(parts.visibleText + parts.cheatTail + parts.fill, c.text);
  }
}

TEST(EntryText, JoinRebuildsTheFillAsZeros) {
  using namespace std::string_literals;
  // The number is the full length to reach: 6 gives "New" three zeros, and 8 gives two after "AB"
  // and its four tail bytes. Text that is already longer stays whole, so a caller with a fixed
  // slot has to cut it first.
  EXPECT_EQ(JoinEntryText("New", "", 6), "New\0\0\0"s);
  EXPECT_EQ(JoinEntryText("AB", "\x01\0\0\xFF"s, 8), "AB\x01\0\0\xFF\0\0"s);
  EXPECT_EQ(JoinEntryText("", "", 3), "\0\0\0"s);
  EXPECT_EQ(JoinEntryText("long text", "", 4), "long text");  // never cut
}

}  // namespace
}  // namespace model
