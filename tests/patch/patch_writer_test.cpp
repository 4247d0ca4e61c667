/*
 * Checks the exact bytes ExportPatch writes from a table of original texts and a list of edited
 * ones, and what it reports about the entries it can't write. A test fixes the originals it needs
 * with SetOriginal, puts new texts into the edited list with Edit, then compares the export with
 * PatchHead plus the expected sections. SetOriginal has to come before Edit for the same entry,
 * because Edit builds the new text from what the table holds at that moment. The tests cover plain
 * Text blocks, [STRINGS] lines of the BEX style and Cheat sections, and the limits that send a
 * change to leftOut instead.
 */
#include "patch/patch_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/deh_fixture.h"

namespace deh_test {
namespace {

using patch::ExportPatch;
using patch::PatchExport;
using patch::PatchStyle;

constexpr std::string_view kDoom19 = "DOOM 1.9";

// A DOOM 1.9 table and an edit of it that changes nothing yet.
struct WriterFixture : ::testing::Test {
  // Must be declared before edited, whose size is taken from base.entryCount when the fixture is
  // built.
  model::EntryTable base = SyntheticTable(kDoom19);
  // Indexed by entry number like base.texts. An empty string means that the entry has no edit,
  // which is not the same as an edit that makes the visible text empty.
  std::vector<std::string> edited = std::vector<std::string>(base.entryCount);

  int Entry(std::string_view description) { return EntryNumber(kDoom19, description); }
  void SetOriginal(int n, const std::string& visible) {
    base.texts[n] = WithVisible(base.texts[n], visible);
  }
  void Edit(int n, const std::string& visible) { edited[n] = WithVisible(base.texts[n], visible); }
  PatchExport Export(PatchStyle style = PatchStyle::kDehacked) {
    return ExportPatch(base, edited, style);
  }
  static bool LeftOut(const PatchExport& result, int n) {
    for (const model::EntryNote& note : result.leftOut) {
      if (note.entry == n) return true;
    }
    return false;
  }
};

// Both counts in the block are in bytes with the line feed counted as one: "Vest on" is 7, the
// line feed makes 8 and "now!" makes 12.
TEST_F(WriterFixture, AChangedTextIsOneTextBlockAfterTheHeader) {
  const int armor = Entry("got armor");
  SetOriginal(armor, "Armor taken!");
  Edit(armor, "Vest on\nnow!");
  const PatchExport result = Export();
  EXPECT_EQ(result.bytes, PatchHead(19) + "Text 12 12\nArmor taken!Vest on\nnow!\n\n");
  EXPECT_EQ(result.textsWritten, 1);
  EXPECT_TRUE(result.leftOut.empty());
}

TEST_F(WriterFixture, NothingChangedIsTheHeaderAlone) {
  EXPECT_EQ(Export().bytes, PatchHead(19));
  // A full copy of the originals has to count as no change too, just like the list of empty
  // strings exported above.
  for (int n = 0; n < base.entryCount; ++n) edited[n] = base.texts[n];
  EXPECT_EQ(Export().bytes, PatchHead(19));
}

// Uses tables of its own instead of the fixture's, with kVersionNames in the same order as
// numbers. The empty list passed as edits is accepted and means that nothing was edited.
TEST_F(WriterFixture, TheDoomVersionLineNamesTheBaseVersion) {
  const int numbers[] = {16, 19, 21};
  for (int i = 0; i < 3; ++i) {
    const model::EntryTable table = SyntheticTable(kVersionNames[i]);
    EXPECT_EQ(ExportPatch(table, {}, PatchStyle::kDehacked).bytes, PatchHead(numbers[i]));
    EXPECT_EQ(ExportPatch(table, {}, PatchStyle::kBex).bytes, PatchHead(numbers[i], true));
  }
}

TEST_F(WriterFixture, TheEditedTextIsWrittenOverTheSlotAsASaveWritesIt) {
  const int armor = Entry("got armor");
  SetOriginal(armor, "Armor taken");
  // Assigned directly because Edit would go through WithVisible. The four bytes of "Vest" replace
  // "Armo", and "r taken" stays, so the replacement is "Vestr taken" with 11 bytes.
  edited[armor] = "Vest";  // no zero: the rest of the slot stays
  EXPECT_EQ(Export().bytes, PatchHead(19) + "Text 11 11\nArmor takenVestr taken\n\n");
  edited[armor] = std::string(200, 'x');  // cut to the slot
  const PatchExport result = Export();
  EXPECT_TRUE(LeftOut(result, armor)) << "longer than any port takes";
  // The reason gives the length after the cut, the size of the slot, and not the 200 characters
  // that were put in.
  EXPECT_NE(result.leftOut[0].reason.find(std::to_string(base.texts[armor].size()) + " characters"),
            std::string::npos)
      << result.leftOut[0].reason;
}

TEST_F(WriterFixture, TheReplacementLimitOfThePorts) {
  struct Case {
    std::size_t original;
    std::size_t replacement;
    bool written;
  };
  // The cases fit a limit of the original's length rounded down to a multiple of 4, plus 3. An
  // original of 12 allows 15 and one of 8 allows 11, while 11 rounds down to 8 and so allows no
  // more than its own 11.
  const Case cases[] = {{12, 15, true}, {12, 16, false}, {20, 23, true}, {20, 24, false},
                        {11, 11, true}, {11, 12, false}, {8, 11, true},  {8, 12, false}};
  const int entry = Entry("DOOM episode 1 completion");
  for (const Case& c : cases) {
    SetOriginal(entry, std::string(c.original, 'o'));
    Edit(entry, std::string(c.replacement, 'r'));
    const PatchExport result = Export();
    EXPECT_EQ(!LeftOut(result, entry), c.written) << c.original << " -> " << c.replacement;
    // This is the sole edited entry, so a Text block appears exactly when the case is meant to be
    // written.
    EXPECT_EQ(result.bytes.find("Text ") != std::string::npos, c.written);
  }
}

TEST_F(WriterFixture, PercentItemsCarriageReturnsAndEmptyOriginals) {
  struct Case {
    std::string original;
    std::string replacement;
    bool written;
  };
  // The replacement's items must match those of the original from the first one on, in type and
  // order: "%s and %d" fits "%s %d", but "%d %s" does not. "%%" takes no argument and passes,
  // while "%)" is refused. An original without items puts no such bound on its replacement, as
  // "Has %s now" shows. A carriage return or an empty original keeps the entry out.
  const Case cases[] = {
      {"Save over %s now? Y/N", "Overwrite %s? Y/N", true},
      // As Chocolate Doom checks a patch's text: fewer arguments than the game gives pass.
      {"Save over %s now? Y/N", "Overwrite? Y/N", true},
      {"Save over %s now? Y/N", "%s %s over?", false},
      {"Save over %s now? Y/N", "%d over?", false},
      {"Save over %s now? Y/N", "%s: 100%% sure? Y/N", true},
      {"Save over %s now? Y/N", "%s: 100%) sure? Y/N", false},
      {"Spot %s %d marked", "Spot %d %s marked", false},
      {"Spot %s %d marked", "%s and %d", true},
      {"No items here", "Has %s now", true},
      {"Plain message", "Two\rlines", false},
      {"", "Something", false},
  };
  const int entry = Entry("verify quicksave overwrite [%s=name of save game to overwrite]");
  for (const Case& c : cases) {
    SetOriginal(entry, c.original);
    Edit(entry, c.replacement);
    EXPECT_EQ(!LeftOut(Export(), entry), c.written) << c.original << " -> " << c.replacement;
  }
}

// A Text block finds its target by the original text and not by entry number, so one block would
// change both quit messages. Here the second one is not edited, so writing the first would alter
// it as well; the reason names that other entry.
TEST_F(WriterFixture, EntriesSharingAnOriginalMustAgree) {
  const int doomQuit = Entry("DOOM exit prompt message 1");
  const int doom2Quit = Entry("DOOM II exit prompt message 1");
  SetOriginal(doomQuit, "Really leave?");
  SetOriginal(doom2Quit, "Really leave?");
  Edit(doomQuit, "Go then.");
  PatchExport result = Export();
  EXPECT_TRUE(LeftOut(result, doomQuit));
  EXPECT_NE(result.leftOut[0].reason.find("entry " + std::to_string(doom2Quit)), std::string::npos);
  EXPECT_EQ(result.bytes, PatchHead(19));

  // Now both want the same replacement: a single block serves the two, yet textsWritten counts
  // entries and gives 2.
  Edit(doom2Quit, "Go then.");
  result = Export();
  EXPECT_TRUE(result.leftOut.empty());
  EXPECT_EQ(result.textsWritten, 2);
  EXPECT_EQ(result.bytes, PatchHead(19) + "Text 13 8\nReally leave?Go then.\n\n");

  // With two different replacements for one original neither can be written, so both entries are
  // left out, not just the later one.
  Edit(doom2Quit, "Stay then.");
  result = Export();
  EXPECT_TRUE(LeftOut(result, doomQuit));
  EXPECT_TRUE(LeftOut(result, doom2Quit));
}

// Entries that can't go into [STRINGS] fall back to Text blocks, after the section. The level name
// shows the gain: its original has 10 bytes, which would allow 11 in a Text block, but the new
// name has 19.
TEST_F(WriterFixture, BexWritesMnemonicLinesWhereTheyReadBackTheSame) {
  const int armor = Entry("got armor");
  const int level = Entry("LEVEL NAME (E1M4)");
  const int quit2 = Entry("DOOM exit prompt message 2");
  const int story = Entry("DOOM episode 1 completion");
  const int megaArmor = Entry("got MegaArmor");
  const int bonus = Entry("got health bonus");
  SetOriginal(armor, "Armor taken");
  SetOriginal(level, "E1M4: Yard");
  SetOriginal(quit2, "Leave now?");
  SetOriginal(story, "Short");
  SetOriginal(megaArmor, "Mega armor");
  SetOriginal(bonus, "Bonus");
  Edit(armor, "Vest on\nnow!");
  Edit(level, "E1M4: The Long Yard");  // past what a Text block may hold
  Edit(quit2, "Leave?");               // no mnemonic
  Edit(story, " Story");               // a blank at the start would be trimmed
  Edit(megaArmor, "Blue \\ vest");     // a backslash would be read as an escape
  Edit(bonus, "Bonus\n");              // a line end at the end would be trimmed
  const PatchExport result = Export(PatchStyle::kBex);
  // In the last block the replacement "Bonus\n" is 6 bytes, so its own line feed is followed by
  // the two that end the block. The count of 6 below takes in the two mnemonic lines and the four
  // blocks.
  EXPECT_EQ(result.bytes, PatchHead(19, true) +
                              "[STRINGS]\n"
                              "GOTARMOR = Vest on\\nnow!\n"
                              "HUSTR_E1M4 = E1M4: The Long Yard\n"
                              "\n"
                              "Text 10 6\nLeave now?Leave?\n\n"
                              "Text 5 6\nShort Story\n\n"
                              "Text 10 11\nMega armorBlue \\ vest\n\n"
                              "Text 5 6\nBonusBonus\n\n\n");
  EXPECT_EQ(result.textsWritten, 6);
}

// QUITMSG stands for both entries at once, so one line can't carry two different texts. The
// originals differ here, so after the second edit each entry can have its own Text block.
TEST_F(WriterFixture, BexQuitMessageGoesIntoStringsOnlyWhenBothQuitMessagesAgree) {
  const int doomQuit = Entry("DOOM exit prompt message 1");
  const int doom2Quit = Entry("DOOM II exit prompt message 1");
  SetOriginal(doomQuit, "Leave DOOM?");
  SetOriginal(doom2Quit, "Leave DOOM II?");
  Edit(doomQuit, "Bye");
  Edit(doom2Quit, "Bye");
  EXPECT_EQ(Export(PatchStyle::kBex).bytes, PatchHead(19, true) + "[STRINGS]\nQUITMSG = Bye\n\n");
  Edit(doom2Quit, "See you");
  EXPECT_EQ(
      Export(PatchStyle::kBex).bytes,
      PatchHead(19, true) + "Text 11 3\nLeave DOOM?Bye\n\nText 14 7\nLeave DOOM II?See you\n\n");
}

TEST_F(WriterFixture, BexNamesEachEntryByTheTextItHolds) {
  const int holdsOn = Entry("clipping OFF");  // the real executables hold the ON message here
  const int holdsOff = Entry("clipping ON");
  const int loadNet = Entry("can't load in a netgame");
  const int quit2 = Entry("DOOM II exit prompt message 2");
  SetOriginal(holdsOn, "No Clipping Mode ON");
  SetOriginal(holdsOff, "No Clipping Mode OFF");
  SetOriginal(loadNet, "No loading in netgames");
  SetOriginal(quit2, "Off so soon?");
  // The mnemonics end up crossed against the entry descriptions: the entry described as "clipping
  // OFF" is written as STSTR_NCON. Choosing the name from the description would swap the two
  // messages in the game.
  Edit(holdsOn, "Ghost on");
  Edit(holdsOff, "Ghost off");
  Edit(loadNet, "Net game: no loading");  // DSDA-Doom reads no LOADNET line
  Edit(quit2, "Going now?");              // only the newer Boom family reads QUITMSG8
  EXPECT_EQ(Export(PatchStyle::kBex).bytes,
            PatchHead(19, true) +
                "[STRINGS]\n"
                "STSTR_NCON = Ghost on\n"
                "STSTR_NCOFF = Ghost off\n"
                "\n"
                "Text 12 10\nOff so soon?Going now?\n\n"
                "Text 22 20\nNo loading in netgamesNet game: no loading\n\n");
}

// The Boom family never assigns a blank [STRINGS] value.
TEST_F(WriterFixture, BexWritesAnEmptiedTextAsATextBlock) {
  const int on = Entry("messages ON");
  const int off = Entry("messages OFF");
  SetOriginal(on, "Messages ON");
  SetOriginal(off, "Messages OFF");
  // Not the same as leaving edited[on] empty: the entry counts as edited, and its block has a
  // replacement length of 0.
  Edit(on, "");
  Edit(off, "Quiet");
  const PatchExport result = Export(PatchStyle::kBex);
  EXPECT_EQ(result.bytes,
            PatchHead(19, true) + "[STRINGS]\nMSGOFF = Quiet\n\n" + "Text 11 0\nMessages ON\n\n");
  EXPECT_EQ(result.textsWritten, 2);
  EXPECT_TRUE(result.leftOut.empty());
}

TEST_F(WriterFixture, CheatsAreWrittenAsKeyCodesUnderTheirNames) {
  const int chainsaw = Entry("CHEAT CODE: get chainsaw");
  const int music = Entry("CHEAT CODE: change music");
  const int god = Entry("CHEAT CODE: toggle degreelessness mode");
  const int map = Entry("CHEAT CODE: toggle map mode");
  const int warp = Entry("CHEAT CODE: change level");
  const int behold = Entry("CHEAT CODE: display power-up list");
  const int ammo = Entry("CHEAT CODE: get weapons+ammo+200 armor");
  SetOriginal(chainsaw, "IDCHOPPERS");
  SetOriginal(music, "IDMUS");
  SetOriginal(god, "IDDQD");
  SetOriginal(map, "IDDT");
  SetOriginal(warp, "IDCLEV");
  SetOriginal(behold, "IDBEHOLD");
  SetOriginal(ammo, "IDFA");
  // Four keys for an original of ten, and no warning is expected for it, so being shorter is not
  // in itself what brings the warning for music.
  Edit(chainsaw, "saw\xC7");  // small letters as an ETF may hold them, and UP
  Edit(music, "TUNE");        // shorter: written, with a warning
  Edit(god, "IMMORTAL");      // longer than the original: the ports would cut it
  // Filled with zero bytes directly: the string is not empty, so it is an edit, but its sequence
  // has no keys and the entry is left out.
  Edit(map, "M\tP");          // the tab has no key code
  // warp and behold are given no text: they stay as they are.
  edited[ammo] = std::string(base.texts[ammo].size(), '\0');  // an empty sequence
  // The letters come out small whichever case they were given in, and both cheats share one "Cheat
  // 0" section.
  const PatchExport result = Export();
  EXPECT_EQ(result.bytes, PatchHead(19) + "Cheat 0\nChange music = tune\nChainsaw = saw\xAD\n\n");
  EXPECT_EQ(result.cheatsWritten, 2);
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_EQ(result.warnings[0].entry, music);
  EXPECT_TRUE(LeftOut(result, god));
  EXPECT_TRUE(LeftOut(result, map));
  EXPECT_TRUE(LeftOut(result, ammo));
  EXPECT_FALSE(LeftOut(result, warp));
}

// The ports cut a value at the sequence they hold, even where base holds a longer one.
TEST_F(WriterFixture, CheatsAreMeasuredAgainstThePortsSequences) {
  const int behold = Entry("CHEAT CODE: display power-up list");
  const int god = Entry("CHEAT CODE: toggle degreelessness mode");
  SetOriginal(behold, "IDBEHOLDX");
  SetOriginal(god, "IDDQD");
  struct Case {
    int entry;
    std::string sequence;
    bool written;
  };
  // The base text for behold has 9 keys, yet 9 are refused and 8 pass, so the slot's own text does
  // not set the limit. For god the base and the limit agree at 5.
  const Case cases[] = {
      {behold, "ABCDEFGH", true},
      {behold, "ABCDEFGHI", false},
      {god, "ABCDE", true},
      {god, "ABCDEF", false},
  };
  for (const Case& c : cases) {
    // Clears the edit of the case before, so that cheatsWritten speaks for this entry alone.
    edited.assign(base.entryCount, std::string());
    Edit(c.entry, c.sequence);
    const PatchExport result = Export();
    EXPECT_EQ(LeftOut(result, c.entry), !c.written) << c.sequence;
    EXPECT_EQ(result.cheatsWritten, c.written ? 1 : 0) << c.sequence;
  }
}

}  // namespace
}  // namespace deh_test
