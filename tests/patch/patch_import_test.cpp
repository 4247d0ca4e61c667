/*
 * Reads patches in DeHackEd and BEX form and imports them into an entry table, checking both the
 * table and the report. ReadPatch turns the bytes into contents, and ImportPatch applies these and
 * returns counts and notes that carry a line number and an entry. Most tests set a few originals
 * to known texts, since Text blocks find their entries by original text, while [STRINGS] and Cheat
 * lines go by name. The last test exports edited texts in both styles for every listed version and
 * imports them again, expecting the same stored texts.
 */
#include "patch/patch_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/entry_description.h"
#include "patch/bex_mnemonics.h"
#include "patch/patch_reader.h"
#include "patch/patch_writer.h"
#include "support/deh_fixture.h"

namespace deh_test {
namespace {

constexpr std::string_view kDoom19 = "DOOM 1.9";
const std::string kHeader = "Patch File for DeHackEd v3.0\n";

// The table supplies the originals that Text blocks are matched with and also receives the new
// texts, so an import changes what a later one in the same test can match.
struct ImportFixture : ::testing::Test {
  model::EntryTable table = SyntheticTable(kDoom19);

  int Entry(std::string_view description) { return EntryNumber(kDoom19, description); }
  // Finds the first entry, cheats excluded, whose description has this mnemonic. A mnemonic nobody
  // has fails the test but still returns 0, so the caller's indexing stays within the table.
  int MnemonicEntry(std::string_view mnemonic) {
    for (int n = 0; n < table.firstCheatEntry; ++n) {
      if (patch::MnemonicForDescription(
              model::EntryDescription(model::FindGameVersion(kDoom19), n)) == mnemonic)
        return n;
    }
    ADD_FAILURE() << "no entry has the mnemonic " << mnemonic;
    return 0;
  }
  // Gives an entry a known original, in its stored form, for a Text block to find. It has to be
  // called before the import it is meant for.
  void SetOriginal(int n, const std::string& visible) {
    table.texts[n] = WithVisible(table.texts[n], visible);
  }
  patch::PatchImport Import(const std::string& bytes) {
    const std::optional<patch::PatchContents> contents = patch::ReadPatch(bytes);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. After a failed read, empty contents are imported instead.
    EXPECT_TRUE(contents.has_value());
    return patch::ImportPatch(contents.value_or(patch::PatchContents{}), table);
  }
  std::string VisibleOf(int n) const { return Visible(table.texts[n]); }
};

// Two entries share one original and two others differ just in letter case, so the test can tell
// an exact match from one that ignores case.
TEST_F(ImportFixture, TextBlocksMatchExactlyFirstThenIgnoringCase) {
  const int doomQuit = Entry("DOOM exit prompt message 1");
  const int doom2Quit = Entry("DOOM II exit prompt message 1");
  const int armor = Entry("got armor");
  const int bonus = Entry("got health bonus");
  const int mega = Entry("got MegaArmor");
  SetOriginal(doomQuit, "Really leave?");
  SetOriginal(doom2Quit, "Really leave?");
  SetOriginal(armor, "Armor taken");
  SetOriginal(bonus, "ARMOR TAKEN");
  SetOriginal(mega, "Mega armor");
  // Taken after SetOriginal, so it differs from the imported text in nothing but the visible part.
  const std::string storedBefore = table.texts[armor];
  const patch::PatchImport result = Import(kHeader +
                                           "Text 13 8\nReally leave?Go then.\n\n"
                                           "Text 11 4\nArmor takenVest\n\n"
                                           "Text 11 5\nARMOR TAKENHello\n\n"
                                           "Text 10 4\nMEGA ARMORBlue\n\n"
                                           "Text 4 4\nTROOBOSS\n\n");
  EXPECT_EQ(VisibleOf(doomQuit), "Go then.");  // every entry of that original
  EXPECT_EQ(VisibleOf(doom2Quit), "Go then.");
  EXPECT_EQ(VisibleOf(armor), "Vest");  // an exact match leaves the other case alone
  EXPECT_EQ(VisibleOf(bonus), "Hello");
  EXPECT_EQ(VisibleOf(mega), "Blue");
  EXPECT_EQ(table.texts[armor], WithVisible(storedBefore, "Vest"));
  // A shorter text does not shrink the stored form: the entry keeps its full length.
  EXPECT_EQ(table.texts[armor].size(), storedBefore.size());
  // Counts entries, not blocks: the first block fills two, the next three fill one each, and the
  // last matches nothing.
  EXPECT_EQ(result.textsTaken, 5);
  // Only "MEGA ARMOR" needed the comparison that ignores case, and it is noted so that the user
  // can see it.
  ASSERT_EQ(result.caseMatches.size(), 1u);
  EXPECT_EQ(result.caseMatches[0].line, 11);
  EXPECT_EQ(result.caseMatches[0].entry, mega);
  ASSERT_EQ(result.unmatched.size(), 1u);
  EXPECT_EQ(result.unmatched[0].line, 14);
  EXPECT_TRUE(result.refused.empty());
  EXPECT_TRUE(table.changed);
}

TEST_F(ImportFixture, TextsThatCannotGoIntoTheirEntryAreRefusedWhole) {
  const int armor = Entry("got armor");  // a slot of 20 bytes
  const int mega = Entry("got MegaArmor");
  const int bonus = Entry("got health bonus");
  SetOriginal(armor, "Armor");
  SetOriginal(mega, "Mega");
  SetOriginal(bonus, "Bonus");
  // The first text has 21 bytes for a room of 20, the second holds a carriage return, and the
  // third has exactly 20 and must be taken. The last block asks for 5 + 9 characters but 8 are
  // left in the file.
  const patch::PatchImport result = Import(kHeader +
                                           "Text 5 21\nArmor123456789012345678901\n\n"
                                           "Text 4 5\nMegaMe\rga\n\n"
                                           "Text 5 20\nBonus12345678901234567890\n\n"
                                           "Text 5 9\nArmorabc");
  EXPECT_EQ(VisibleOf(armor), "Armor");
  EXPECT_EQ(VisibleOf(mega), "Mega");
  EXPECT_EQ(VisibleOf(bonus), "12345678901234567890");
  ASSERT_EQ(result.refused.size(), 3u);
  EXPECT_EQ(result.refused[0].entry, armor);
  EXPECT_NE(result.refused[0].text.find("room for 20"), std::string::npos)
      << result.refused[0].text;
  EXPECT_EQ(result.refused[1].entry, mega);
  EXPECT_NE(result.refused[1].text.find("code 13"), std::string::npos);
  // With its block cut short, the text belongs to no entry, hence -1; the line of the block's
  // heading still places it.
  EXPECT_EQ(result.refused[2].entry, -1);  // the last block runs past the end of the file
  EXPECT_EQ(result.refused[2].line, 11);
}

// A formatted text's directives are held to the original's as Chocolate Doom holds them, which
// keeps its original where it refuses; elsewhere a '%' is a plain character.
TEST_F(ImportFixture, AFormattedTextKeepsItsDirectivesAsThePortChecksThem) {
  const int prompt = Entry("verify quit to dos [%s=random exit message]");
  const int armor = Entry("got armor");
  // Dropping the directive is allowed here, though the catalog import refuses it: the first file's
  // "bye?" case. Changing %s to %d is refused in both. In "Leave %s 100%)" the second '%' is
  // character 13.
  const struct {
    const char* text;
    const char* refusal;  // or none
  } cases[] = {
      {"Leave %s? 100%%", nullptr},
      {"Leave?", nullptr},  // fewer arguments than the game gives
      {"Leave %d?", "its printf directives differ from the original's: it has %d, the original %s"},
      {"Leave %s 100%)",
       "the '%' at character 13 starts no printf directive (a per cent sign is written %%)"},
  };
  for (const auto& c : cases) {
    // Set again in every round, because the import before replaced them and the blocks would no
    // longer find their originals.
    SetOriginal(prompt, "Quit %s?");
    SetOriginal(armor, "Armor");
    const std::string text = c.text;
    // "Quit %s?" has 8 characters, and the new text's length is worked out for each case. The
    // second block puts "100%)" into a text that is not formatted.
    const patch::PatchImport result = Import(kHeader + "Text 8 " + std::to_string(text.size()) +
                                             "\nQuit %s?" + text + "\n\nText 5 5\nArmor100%)\n");
    // Holds in the refused cases too: a refusal does not stop the blocks after it.
    EXPECT_EQ(VisibleOf(armor), "100%)") << c.text;
    if (c.refusal == nullptr) {
      EXPECT_EQ(VisibleOf(prompt), c.text);
      EXPECT_TRUE(result.refused.empty()) << c.text;
    } else {
      EXPECT_EQ(VisibleOf(prompt), "Quit %s?");
      ASSERT_EQ(result.refused.size(), 1u) << c.text;
      EXPECT_EQ(result.refused[0].entry, prompt);
      EXPECT_EQ(result.refused[0].text, c.refusal);
    }
  }
}

// A translator's letter written in a UTF-8 editor is named as written, not by a byte of it.
TEST_F(ImportFixture, ACheatRefusesAUtf8LetterByItsName) {
  const int chainsaw = Entry("CHEAT CODE: get chainsaw");
  const std::string before = table.texts[chainsaw];
  // The bytes D0 96 are one character, U+0416, and E2 84 96 are U+2116. A cheat takes single key
  // codes, so both lines are refused, each under the character's own name.
  const patch::PatchImport result = Import(kHeader +
                                           "Cheat 0\n"
                                           "Chainsaw = id\xD0\x96ik\n"
                                           "Chainsaw = id\xE2\x84\x96\n");
  ASSERT_EQ(result.refused.size(), 2u);
  EXPECT_EQ(result.refused[0].entry, chainsaw);
  EXPECT_EQ(result.refused[0].text, "\"\xD0\x96\" (U+0416) cannot go into this entry");
  EXPECT_EQ(result.refused[1].text, "\"\xE2\x84\x96\" (U+2116) cannot go into this entry");
  EXPECT_EQ(table.texts[chainsaw], before);
  EXPECT_EQ(result.cheatsTaken, 0);
}

TEST_F(ImportFixture, StringsReachEntriesByMnemonicIgnoringCase) {
  const int doomQuit = Entry("DOOM exit prompt message 1");
  const int doom2Quit = Entry("DOOM II exit prompt message 1");
  const int level = Entry("LEVEL NAME (E1M4)");
  const int armor = Entry("got armor");
  // There is no header line here: a patch may begin with its [STRINGS] section. In the C++ literal
  // "\\n" is a backslash and an n, which the import turns into a line break; a backslash at the
  // end of a line joins the next one, without its leading blanks.
  const patch::PatchImport result = Import(
      "[STRINGS]\n"
      "quitmsg = Leave\\nnow?\n"
      "HUSTR_E1M4 = E1M4: Long \\\n"
      "    Yard\n"
      "GOTARMOR = far too long for the twenty bytes\n"
      "HUSTR_E4M1 = DOOM 1.9 has no fourth episode\n"
      "NOEQUALS\n");
  EXPECT_EQ(VisibleOf(doomQuit), "Leave\nnow?");
  EXPECT_EQ(VisibleOf(doom2Quit), "Leave\nnow?");
  EXPECT_EQ(VisibleOf(level), "E1M4: Long Yard");
  // QUITMSG fills two entries and the level name one. GOTARMOR has 33 characters for a room of 20,
  // and the unknown name and the line without "=" are unmatched.
  EXPECT_EQ(result.textsTaken, 3);
  ASSERT_EQ(result.refused.size(), 1u);
  EXPECT_EQ(result.refused[0].entry, armor);
  EXPECT_EQ(result.unmatched.size(), 2u);
}

// The newer names of the Boom family (the other quit messages), each entry by the text it
// holds, and names such as Freedoom's patch uses for texts no entry holds (the cast's names,
// other games' level names, obituaries).
TEST_F(ImportFixture, StringsTakeEveryNameOfATextThePortsHave) {
  const patch::PatchImport result = Import(kHeader +
                                           "[STRINGS]\n"
                                           "QUITMSG1 = Leave?\n"
                                           "QUITMSG7 = Go on then.\n"
                                           "quitmsg8 = Off so soon?\n"
                                           "QUITMSG14 = Bye.\n"
                                           "STSTR_NCON = noclip on\n"
                                           "STSTR_NCOFF = noclip off\n"
                                           "LOADNET = no loading here\n"
                                           "CC_ZOMBIE = Zombie\n"
                                           "PHUSTR_1 = MAP01\n"
                                           "OB_ZOMBIE = %o was killed by a Zombie.\n"
                                           "QUITMSG15 = no such message\n");
  // The numbers run one behind the messages: QUITMSG1 is DOOM's message 2 and QUITMSG7 its message
  // 8. DOOM II follows on, from QUITMSG8 for message 2 to QUITMSG14 for message 8.
  EXPECT_EQ(VisibleOf(Entry("DOOM exit prompt message 2")), "Leave?");
  EXPECT_EQ(VisibleOf(Entry("DOOM exit prompt message 8")), "Go on then.");
  EXPECT_EQ(VisibleOf(Entry("DOOM II exit prompt message 2")), "Off so soon?");
  EXPECT_EQ(VisibleOf(Entry("DOOM II exit prompt message 8")), "Bye.");
  EXPECT_EQ(VisibleOf(Entry("clipping OFF")), "noclip on");  // it holds the ON message
  EXPECT_EQ(VisibleOf(Entry("clipping ON")), "noclip off");
  EXPECT_EQ(VisibleOf(Entry("can't load in a netgame")), "no loading here");
  EXPECT_EQ(result.textsTaken, 7);
  EXPECT_TRUE(result.refused.empty());
  ASSERT_EQ(result.unmatched.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(result.unmatched[i].line, 10 + i);
}

TEST_F(ImportFixture, CheatsKeepTheirParameterTail) {
  const int music = Entry("CHEAT CODE: change music");
  const int chainsaw = Entry("CHEAT CODE: get chainsaw");
  const int map = Entry("CHEAT CODE: toggle map mode");
  const int god = Entry("CHEAT CODE: toggle degreelessness mode");
  // The length is given because the bytes include zeros, at which a plain C string would end.
  const std::string musicTail = std::string("\x01\0\0\xFF", 4);
  ASSERT_EQ(table.texts[music].substr(5), musicTail);
  // Bytes of 0xFF at the end of a value are dropped. "TUNE" is therefore four letters, while the
  // map cheat, which is nothing but one such byte, becomes empty and is refused.
  const patch::PatchImport result = Import(kHeader +
                                           "Cheat 0\n"
                                           "change MUSIC = TUNE\xFF\xFF\xFF\n"
                                           "Chainsaw = saw\xAD\n"
                                           "Map cheat = \xFF\n"
                                           "God mode = immortal\n"
                                           "Fly = idfly\n");
  // The tail moves up to follow the shorter code and the slot is filled with a zero: 5 + 4 bytes
  // become 4 + 4 + 1, so the length stays 9.
  EXPECT_EQ(table.texts[music], "TUNE" + musicTail + std::string(1, '\0'));
  // Letters written small in the patch are held as capitals, and the key code 0xAD is held as the
  // shown byte 0xC7.
  EXPECT_EQ(VisibleOf(chainsaw), "SAW\xC7");
  EXPECT_EQ(result.cheatsTaken, 2);
  ASSERT_EQ(result.refused.size(), 2u);
  EXPECT_EQ(result.refused[0].entry, map);  // empty
  EXPECT_EQ(result.refused[1].entry, god);  // longer than its slot
  ASSERT_EQ(result.unmatched.size(), 1u);
  EXPECT_EQ(result.unmatched[0].line, 7);
}

// As the ports apply them: in file order, the later piece for one entry winning.
TEST_F(ImportFixture, PiecesAreTakenInFileOrder) {
  const int detail = MnemonicEntry("DETAILHI");
  struct Case {
    std::string patch;
    std::string expected;
  };
  // The Text block names "High", the entry's text before the import. In the first case the entry
  // already holds "i" when the block is reached and the block still applies, so matching goes by
  // the original, not by the current text.
  const Case cases[] = {
      {kHeader + "[STRINGS]\nDETAILHI = i\n\nText 4 1\nHighB\n", "B"},
      {kHeader + "Text 4 1\nHighB\n\n[STRINGS]\nDETAILHI = i\n", "i"},
  };
  for (const Case& c : cases) {
    SetOriginal(detail, "High");
    ASSERT_EQ(VisibleOf(detail), "High");
    const patch::PatchImport result = Import(c.patch);
    EXPECT_EQ(VisibleOf(detail), c.expected) << c.patch;
    // Both pieces count as taken, although they go to one entry and the later one replaces the
    // earlier.
    EXPECT_EQ(result.textsTaken, 2) << c.patch;
  }
}

TEST_F(ImportFixture, ALaterValueThatDoesNotFitNamesTheTextTheEntryKeeps) {
  const int armor = Entry("got armor");  // a slot of 20 bytes
  SetOriginal(armor, "Armor");
  const patch::PatchImport result = Import(kHeader +
                                           "Text 5 4\nArmorVest\n\n"
                                           "[STRINGS]\nGOTARMOR = far too long for the twenty\n"
                                           "GOTARMOR = a\rb\n");
  EXPECT_EQ(VisibleOf(armor), "Vest");
  ASSERT_EQ(result.refused.size(), 2u);
  for (const model::LineNote& note : result.refused) {
    EXPECT_EQ(note.entry, armor);
    EXPECT_NE(note.text.find("; the entry keeps the text line 2 gave it"), std::string::npos)
        << note.text;
  }
  // Refused with nothing set before: the entry keeps its own text, and nothing more is said.
  const patch::PatchImport alone = Import(kHeader + "[STRINGS]\nGOTARMOR = a\rb\n");
  // The entry still holds "Vest" from the import above, but that was a separate call: what an
  // entry keeps is tracked within one import.
  ASSERT_EQ(alone.refused.size(), 1u);
  EXPECT_EQ(alone.refused[0].text.find("keeps"), std::string::npos) << alone.refused[0].text;
}

TEST_F(ImportFixture, WhatThePortsSkipIsNamedAndNotTaken) {
  const int armor = Entry("got armor");
  SetOriginal(armor, "Armor");
  const patch::PatchImport result = Import(kHeader +
                                           "text 5 4\nArmorVest\n\n"
                                           "INCLUDE NOTEXT strings.bex\n");
  EXPECT_EQ(VisibleOf(armor), "Armor");
  EXPECT_EQ(result.textsTaken, 0);
  ASSERT_EQ(result.refused.size(), 2u);
  EXPECT_EQ(result.refused[0].line, 2);
  EXPECT_NE(result.refused[0].text.find("\"Text\" in this letter case"), std::string::npos)
      << result.refused[0].text;
  EXPECT_EQ(result.refused[1].line, 5);
  EXPECT_NE(result.refused[1].text.find("\"strings.bex\""), std::string::npos)
      << result.refused[1].text;
  EXPECT_NE(result.refused[1].text.find("without its Text blocks"), std::string::npos);
}

TEST_F(ImportFixture, OtherSectionsAreCounted) {
  const patch::PatchImport result = Import(
      kHeader + "Thing 1\nHit points = 3\n\nFrame 2\nDuration = 1\n\n[CODEPTR]\nFRAME 2 = Look\n");
  // Thing, Frame and [CODEPTR] make three. The "FRAME 2 = Look" line inside [CODEPTR] is part of
  // that section and does not count as another.
  EXPECT_EQ(result.skippedSections, 3);
  EXPECT_EQ(result.textsTaken + result.cheatsTaken, 0);
  // An import that takes nothing leaves the flag unset, so a table is not reported as changed
  // without cause.
  EXPECT_FALSE(table.changed);
}

// Export then import on an unmodified table gives back every edited text.
class RoundTripTest
    : public ::testing::TestWithParam<std::tuple<std::string_view, patch::PatchStyle>> {};

// Runs once for each pair of version and style. The import goes into a fresh copy of the base, so
// the originals in the patch are found there.
TEST_P(RoundTripTest, ExportThenImportGivesBackTheTexts) {
  const auto [versionName, style] = GetParam();
  const model::EntryTable base = SyntheticTable(versionName, 5);
  const std::vector<std::string> edited = RotatedTexts(base);
  const patch::PatchExport exported = patch::ExportPatch(base, edited, style);
  // The first reason is read only if the expectation fails, that is, when the list has an element:
  // GoogleTest evaluates what is streamed just on failure.
  EXPECT_TRUE(exported.leftOut.empty()) << exported.leftOut[0].reason;

  model::EntryTable table = base;
  const std::optional<patch::PatchContents> contents = patch::ReadPatch(exported.bytes);
  ASSERT_TRUE(contents.has_value());
  const patch::PatchImport imported = patch::ImportPatch(*contents, table);
  EXPECT_TRUE(imported.refused.empty());
  EXPECT_TRUE(imported.unmatched.empty());
  int changed = 0;
  // Covers the cheats as well as the texts, and compares the stored form, not just the visible
  // part.
  for (int n = 0; n < base.entryCount; ++n) {
    EXPECT_EQ(table.texts[n], edited[n]) << "entry " << n;
    // Adds 1 for each entry whose visible text differs. An entry the rotation leaves alone is in
    // neither the patch nor the counts, which is why the totals are compared with this sum and not
    // with entryCount.
    changed += Visible(base.texts[n]) != Visible(edited[n]);
  }
  EXPECT_EQ(imported.textsTaken + imported.cheatsTaken, changed);
  EXPECT_EQ(exported.textsWritten + exported.cheatsWritten, changed);
}

INSTANTIATE_TEST_SUITE_P(
    AllVersions, RoundTripTest,
    ::testing::Combine(::testing::ValuesIn(kVersionNames),
                       ::testing::Values(patch::PatchStyle::kDehacked, patch::PatchStyle::kBex)),
    [](const auto& info) {
      // GoogleTest accepts letters, digits and underscores in a parameter's name, so blanks and
      // points are taken out. "DOOM 1.9" in BEX style becomes "DOOM19Bex"; the style's ending
      // keeps the two names of one version apart.
      std::string name(std::get<0>(info.param));
      std::erase_if(name, [](char c) { return c == ' ' || c == '.'; });
      return name + (std::get<1>(info.param) == patch::PatchStyle::kBex ? "Bex" : "Deh");
    });

}  // namespace
}  // namespace deh_test
