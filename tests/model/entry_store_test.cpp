/*
 * Checks how new text is written into a table entry. StoreEntry treats the three kinds of entry
 * differently: messages keep their length through zero fill, cheats are also upper-cased and keep
 * their tail bytes, and the paste buffer takes the text at whatever length it has. Writing a
 * message or a cheat marks the table as changed, while the paste buffer does not.
 */
#include "model/entry_store.h"

#include <gtest/gtest.h>

#include <string>

namespace model {
namespace {

using namespace std::string_literals;

// A DOOM 1.9 shaped table: entries 0 to 167 are messages, 168 to 184 cheats, 185 the paste
// buffer.
EntryTable Doom19Table() {
  EntryTable table;
  table.version = model::TableVersion("DOOM 1.9");
  table.entryCount = 185;
  table.firstCheatEntry = 168;
  return table;
}

TEST(StoreEntry, MessageEntryKeepsItsLengthWithZeroFillAndMarksTheTableChanged) {
  EntryTable table = Doom19Table();
  table.texts[5] = "twenty characters ok" + std::string(5, '\0');
  table.changed = false;
  StoreEntry(table, 5, "short");
  EXPECT_EQ(table.texts[5], "short" + std::string(20, '\0'));
  EXPECT_TRUE(table.changed);
}

TEST(StoreEntry, MessageEntryKeepsLowerCase) {
  EntryTable table = Doom19Table();
  table.texts[167] = std::string(10, '\0');
  StoreEntry(table, 167, "abc");
  EXPECT_EQ(table.texts[167], "abc" + std::string(7, '\0'));
}

TEST(StoreEntry, CheatEntryIsUpperCasedIncludingCodePageLettersAndKeepsItsTail) {
  EntryTable table = Doom19Table();
  table.texts[168] = "IDCLEV\x01\0\0\xFF\0\0"s;
  // Four new characters, the four tail bytes from 0x01 to 0xFF and four zeros fill the old length
  // of 12. The byte 0x84 becomes 0x8E in upper case.
  StoreEntry(table, 168, "id\x84x");
  EXPECT_EQ(table.texts[168], "ID\x8EX\x01\0\0\xFF\0\0\0\0"s);
  EXPECT_TRUE(table.changed);
}

TEST(StoreEntry, ATextLongerThanTheRoomIsCutAndTheTailKept) {
  EntryTable table = Doom19Table();
  table.texts[170] = "IDKFA\xFF"s;
  // The room is the length of 6 less the one tail byte, so the last three of eight characters are
  // dropped.
  ASSERT_EQ(EntryRoom(table, 170), 5u);
  StoreEntry(table, 170, "IDKFAXYZ");
  EXPECT_EQ(table.texts[170], "IDKFA\xFF"s);
}

TEST(StoreEntry, PasteBufferTakesTextAndTailWithoutFillAndLeavesChangedAlone) {
  EntryTable table = Doom19Table();
  table.texts[185] = "a much longer old\xFF value";
  StoreEntry(table, 185, "new");
  // The tail ends at the 0xFF, so " value" behind it goes away with the old text.
  EXPECT_EQ(table.texts[185], "new\xFF");
  EXPECT_FALSE(table.changed);
}

TEST(StoreEntry, NoTableEntryZeroCountsAsCheatAndStaysEmpty) {
  EntryTable table;  // no table: entry 0 is a cheat entry of length 0
  StoreEntry(table, 0, "");
  EXPECT_EQ(table.texts[0], "");
  EXPECT_TRUE(table.changed);
}

}  // namespace
}  // namespace model
