/*
 * Checks the BEX mnemonic given to each described entry against two independent tables: the name
 * the ports give a text, and the entry that holds this text in each of three game versions. A text
 * is the link between them: the entry number leads through its description to a mnemonic, and the
 * text held there leads through NameOfText to the expected one. The first test secures that link
 * by requiring the port texts to be distinct. The last one checks which mnemonics are held back
 * when a patch is written.
 */
#include "patch/bex_mnemonics.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/entry_description.h"
#include "support/deh_fixture.h"

namespace deh_test {
namespace {

using patch::MnemonicForDescription;
using patch::WrittenMnemonicForDescription;

// A text of more than one line is written here as its first line with that line's end, which
// tells every text of these tables apart.
struct PortName {
  std::string_view mnemonic;
  // Compared whole, line end and trailing blanks included, so it must be spelled exactly as in
  // kHeldTexts. "don't go now, there's a \n" has a blank before its line end in both tables;
  // without it in one of them, NameOfText would find no name for the entry.
  std::string_view text;
};

// Each mnemonic with the text it stands for in the ports, for the texts our entries hold:
// Chocolate Doom's deh_bexstr.c pairs each name with a text of d_englsh.h; Woof! and
// DSDA-Doom add QUITMSG1 to QUITMSG14 (their d_englsh.h and the quit messages of dstrings.c).
// Of the level names only the first and last of each series.
constexpr PortName kPortNames[] = {
    {"GAMMALVL0", "Gamma correction OFF"},
    {"GAMMALVL1", "Gamma correction level 1"},
    {"GAMMALVL2", "Gamma correction level 2"},
    {"GAMMALVL3", "Gamma correction level 3"},
    {"GAMMALVL4", "Gamma correction level 4"},
    {"QUITMSG", "are you sure you want to\n"},
    {"QUITMSG1", "please don't leave, there's more\n"},
    {"QUITMSG2", "let's beat it -- this is turning\n"},
    {"QUITMSG3", "i wouldn't leave if i were you.\n"},
    {"QUITMSG4", "you're trying to say you like dos\n"},
    {"QUITMSG5", "don't leave yet -- there's a\n"},
    {"QUITMSG6", "ya know, next time you come in here\n"},
    {"QUITMSG7", "go ahead and leave. see if i care."},
    {"QUITMSG8", "you want to quit?\n"},
    {"QUITMSG9", "don't go now, there's a \n"},
    {"QUITMSG10", "get outta here and go back\n"},
    {"QUITMSG11", "if i were your boss, i'd \n"},
    {"QUITMSG12", "look, bud. you leave now\n"},
    {"QUITMSG13", "just leave. when you come\n"},
    {"QUITMSG14", "you're lucky i don't smack\n"},
    {"E1TEXT", "Once you beat the big badasses and\n"},
    {"E2TEXT", "You've done it! The hideous cyber-\n"},
    {"E3TEXT", "The loathsome spiderdemon that\n"},
    {"E4TEXT", "the spider mastermind must have sent forth\n"},
    {"C1TEXT", "YOU HAVE ENTERED DEEPLY INTO THE INFESTED\n"},
    {"C2TEXT", "YOU HAVE WON! YOUR VICTORY HAS ENABLED\n"},
    {"C3TEXT", "YOU ARE AT THE CORRUPT HEART OF THE CITY,\n"},
    {"C4TEXT", "THE HORRENDOUS VISAGE OF THE BIGGEST\n"},
    {"C5TEXT", "CONGRATULATIONS, YOU'VE FOUND THE SECRET\n"},
    {"C6TEXT", "CONGRATULATIONS, YOU'VE FOUND THE\n"},
    {"GGSAVED", "game saved."},
    {"LOADNET", "you can't do load while in a net game!\n"},
    {"SAVEDEAD", "you can't save if you aren't playing!\n"},
    {"QSPROMPT", "quicksave over your game named\n"},
    {"QLOADNET", "you can't quickload during a netgame!\n"},
    {"QSAVESPOT", "you haven't picked a quicksave slot yet!\n"},
    {"QLPROMPT", "do you want to quickload the game named\n"},
    {"NEWGAME", "you can't start a new game\n"},
    {"NIGHTMARE", "are you sure? this skill level\n"},
    {"SWSTRING", "this is the shareware version of doom.\n"},
    {"MSGOFF", "Messages OFF"},
    {"MSGON", "Messages ON"},
    {"NETEND", "you can't end a netgame!\n"},
    {"ENDGAME", "are you sure you want to end the game?\n"},
    {"DETAILHI", "High detail"},
    {"DETAILLO", "Low detail"},
    {"AMSTR_FOLLOWON", "Follow Mode ON"},
    {"AMSTR_FOLLOWOFF", "Follow Mode OFF"},
    {"AMSTR_GRIDON", "Grid ON"},
    {"AMSTR_GRIDOFF", "Grid OFF"},
    {"AMSTR_MARKEDSPOT", "Marked Spot"},
    {"AMSTR_MARKSCLEARED", "All Marks Cleared"},
    {"PD_BLUEO", "You need a blue key to activate this object"},
    {"PD_REDO", "You need a red key to activate this object"},
    {"PD_YELLOWO", "You need a yellow key to activate this object"},
    {"PD_BLUEK", "You need a blue key to open this door"},
    {"PD_YELLOWK", "You need a yellow key to open this door"},
    {"PD_REDK", "You need a red key to open this door"},
    {"GOTARMOR", "Picked up the armor."},
    {"GOTMEGA", "Picked up the MegaArmor!"},
    {"GOTHTHBONUS", "Picked up a health bonus."},
    {"GOTARMBONUS", "Picked up an armor bonus."},
    {"GOTSUPER", "Supercharge!"},
    {"GOTMSPHERE", "MegaSphere!"},
    {"GOTBLUECARD", "Picked up a blue keycard."},
    {"GOTYELWCARD", "Picked up a yellow keycard."},
    {"GOTREDCARD", "Picked up a red keycard."},
    {"GOTBLUESKUL", "Picked up a blue skull key."},
    {"GOTYELWSKUL", "Picked up a yellow skull key."},
    {"GOTREDSKULL", "Picked up a red skull key."},
    {"GOTSTIM", "Picked up a stimpack."},
    {"GOTMEDINEED", "Picked up a medikit that you REALLY need!"},
    {"GOTMEDIKIT", "Picked up a medikit."},
    {"GOTINVUL", "Invulnerability!"},
    {"GOTBERSERK", "Berserk!"},
    {"GOTINVIS", "Partial Invisibility"},
    {"GOTSUIT", "Radiation Shielding Suit"},
    {"GOTMAP", "Computer Area Map"},
    {"GOTVISOR", "Light Amplification Visor"},
    {"GOTCLIP", "Picked up a clip."},
    {"GOTCLIPBOX", "Picked up a box of bullets."},
    {"GOTROCKET", "Picked up a rocket."},
    {"GOTROCKBOX", "Picked up a box of rockets."},
    {"GOTCELL", "Picked up an energy cell."},
    {"GOTCELLBOX", "Picked up an energy cell pack."},
    {"GOTSHELLS", "Picked up 4 shotgun shells."},
    {"GOTSHELLBOX", "Picked up a box of shotgun shells."},
    {"GOTBACKPACK", "Picked up a backpack full of ammo!"},
    {"GOTBFG9000", "You got the BFG9000!  Oh, yes."},
    {"GOTCHAINGUN", "You got the chaingun!"},
    {"GOTCHAINSAW", "A chainsaw!  Find some meat!"},
    {"GOTLAUNCHER", "You got the rocket launcher!"},
    {"GOTPLASMA", "You got the plasma gun!"},
    {"GOTSHOTGUN", "You got the shotgun!"},
    {"GOTSHOTGUN2", "You got the super shotgun!"},
    {"STSTR_DQDON", "Degreelessness Mode On"},
    {"STSTR_DQDOFF", "Degreelessness Mode Off"},
    {"STSTR_FAADDED", "Ammo (no keys) Added"},
    {"STSTR_KFAADDED", "Very Happy Ammo Added"},
    {"STSTR_MUS", "Music Change"},
    {"STSTR_NOMUS", "IMPOSSIBLE SELECTION"},
    {"STSTR_NCON", "No Clipping Mode ON"},
    {"STSTR_NCOFF", "No Clipping Mode OFF"},
    {"STSTR_BEHOLDX", "Power-up Toggled"},
    {"STSTR_BEHOLD", "inVuln, Str, Inviso, Rad, Allmap, or Lite-amp"},
    {"STSTR_CHOPPERS", "... doesn't suck - GM"},
    {"HUSTR_E1M1", "E1M1: Hangar"},
    {"HUSTR_E1M9", "E1M9: Military Base"},
    {"HUSTR_E2M1", "E2M1: Deimos Anomaly"},
    {"HUSTR_E2M9", "E2M9: Fortress of Mystery"},
    {"HUSTR_E3M1", "E3M1: Hell Keep"},
    {"HUSTR_E3M9", "E3M9: Warrens"},
    {"HUSTR_E4M1", "E4M1: Hell Beneath"},
    {"HUSTR_E4M9", "E4M9: Fear"},
    {"HUSTR_1", "level 1: entryway"},
    {"HUSTR_32", "level 32: grosse"},
};

// One text and its place in each version. A text may stand in more than one row: "are you sure you
// want to\n" is held by entries 5 and 13, and both are therefore expected to be named QUITMSG.
struct HeldText {
  std::string_view text;
  // The columns drift apart where a version has a text the others lack. The fourth episode's text
  // is entry 24 of ULTIMATE DOOM only, so "YOU HAVE ENTERED DEEPLY" is 24, 24 and 25. "IMPOSSIBLE
  // SELECTION" is missing from DOOM 1.666, so "No Clipping Mode ON" is 103, 104 and 105. The nine
  // levels of the fourth episode add the rest: level 32 is 166, 167 and 177.
  int entries[3];  // in DOOM 1.666, DOOM 1.9 and ULTIMATE DOOM 1.9; -1 where it has none
};

// The texts of the real executables in the order the files hold them, each with the entry
// that holds it: the string tables of DOOM 1.9 and ULTIMATE DOOM 1.9 in file order, matched
// to the slots of the entries; the gamma and quit messages are arrays of fixed slots, in the
// order of Chocolate Doom's m_menu.c and dstrings.c. DOOM 1.666 holds the same texts as
// DOOM 1.9 in the same slots but for "IMPOSSIBLE SELECTION", which came with 1.9.
constexpr HeldText kHeldTexts[] = {
    {"Gamma correction OFF", {0, 0, 0}},
    {"Gamma correction level 1", {1, 1, 1}},
    {"Gamma correction level 2", {2, 2, 2}},
    {"Gamma correction level 3", {3, 3, 3}},
    {"Gamma correction level 4", {4, 4, 4}},
    {"are you sure you want to\n", {5, 5, 5}},
    {"please don't leave, there's more\n", {6, 6, 6}},
    {"let's beat it -- this is turning\n", {7, 7, 7}},
    {"i wouldn't leave if i were you.\n", {8, 8, 8}},
    {"you're trying to say you like dos\n", {9, 9, 9}},
    {"don't leave yet -- there's a\n", {10, 10, 10}},
    {"ya know, next time you come in here\n", {11, 11, 11}},
    {"go ahead and leave. see if i care.", {12, 12, 12}},
    {"are you sure you want to\n", {13, 13, 13}},
    {"you want to quit?\n", {14, 14, 14}},
    {"don't go now, there's a \n", {15, 15, 15}},
    {"get outta here and go back\n", {16, 16, 16}},
    {"if i were your boss, i'd \n", {17, 17, 17}},
    {"look, bud. you leave now\n", {18, 18, 18}},
    {"just leave. when you come\n", {19, 19, 19}},
    {"you're lucky i don't smack\n", {20, 20, 20}},
    {"Once you beat the big badasses and\n", {21, 21, 21}},
    {"You've done it! The hideous cyber-\n", {22, 22, 22}},
    {"The loathsome spiderdemon that\n", {23, 23, 23}},
    {"the spider mastermind must have sent forth\n", {-1, -1, 24}},
    {"YOU HAVE ENTERED DEEPLY INTO THE INFESTED\n", {24, 24, 25}},
    {"YOU HAVE WON! YOUR VICTORY HAS ENABLED\n", {25, 25, 26}},
    {"YOU ARE AT THE CORRUPT HEART OF THE CITY,\n", {26, 26, 27}},
    {"THE HORRENDOUS VISAGE OF THE BIGGEST\n", {27, 27, 28}},
    {"CONGRATULATIONS, YOU'VE FOUND THE SECRET\n", {28, 28, 29}},
    {"CONGRATULATIONS, YOU'VE FOUND THE\n", {29, 29, 30}},
    {"game saved.", {30, 30, 31}},
    {"you can't do load while in a net game!\n", {31, 31, 32}},
    {"you can't save if you aren't playing!\n", {32, 32, 33}},
    {"quicksave over your game named\n", {33, 33, 34}},
    {"you can't quickload during a netgame!\n", {34, 34, 35}},
    {"you haven't picked a quicksave slot yet!\n", {35, 35, 36}},
    {"do you want to quickload the game named\n", {36, 36, 37}},
    {"you can't start a new game\n", {37, 37, 38}},
    {"are you sure? this skill level\n", {38, 38, 39}},
    {"this is the shareware version of doom.\n", {39, 39, 40}},
    {"Messages OFF", {40, 40, 41}},
    {"Messages ON", {41, 41, 42}},
    {"you can't end a netgame!\n", {42, 42, 43}},
    {"are you sure you want to end the game?\n", {43, 43, 44}},
    {"%s\n", {44, 44, 45}},
    {"High detail", {45, 45, 46}},
    {"Low detail", {46, 46, 47}},
    {"screen shot", {47, 47, 48}},
    {"Follow Mode ON", {48, 48, 49}},
    {"Follow Mode OFF", {49, 49, 50}},
    {"Grid ON", {50, 50, 51}},
    {"Grid OFF", {51, 51, 52}},
    {"Marked Spot", {52, 52, 53}},
    {"%s %d", {53, 53, 54}},
    {"All Marks Cleared", {54, 54, 55}},
    {"You need a blue key to activate this object", {55, 55, 56}},
    {"You need a red key to activate this object", {56, 56, 57}},
    {"You need a yellow key to activate this object", {57, 57, 58}},
    {"You need a blue key to open this door", {58, 58, 59}},
    {"You need a yellow key to open this door", {59, 59, 60}},
    {"You need a red key to open this door", {60, 60, 61}},
    {"Picked up the armor.", {61, 61, 62}},
    {"Picked up the MegaArmor!", {62, 62, 63}},
    {"Picked up a health bonus.", {63, 63, 64}},
    {"Picked up an armor bonus.", {64, 64, 65}},
    {"Supercharge!", {65, 65, 66}},
    {"MegaSphere!", {66, 66, 67}},
    {"Picked up a blue keycard.", {67, 67, 68}},
    {"Picked up a yellow keycard.", {68, 68, 69}},
    {"Picked up a red keycard.", {69, 69, 70}},
    {"Picked up a blue skull key.", {70, 70, 71}},
    {"Picked up a yellow skull key.", {71, 71, 72}},
    {"Picked up a red skull key.", {72, 72, 73}},
    {"Picked up a stimpack.", {73, 73, 74}},
    {"Picked up a medikit that you REALLY need!", {74, 74, 75}},
    {"Picked up a medikit.", {75, 75, 76}},
    {"Invulnerability!", {76, 76, 77}},
    {"Berserk!", {77, 77, 78}},
    {"Partial Invisibility", {78, 78, 79}},
    {"Radiation Shielding Suit", {79, 79, 80}},
    {"Computer Area Map", {80, 80, 81}},
    {"Light Amplification Visor", {81, 81, 82}},
    {"Picked up a clip.", {82, 82, 83}},
    {"Picked up a box of bullets.", {83, 83, 84}},
    {"Picked up a rocket.", {84, 84, 85}},
    {"Picked up a box of rockets.", {85, 85, 86}},
    {"Picked up an energy cell.", {86, 86, 87}},
    {"Picked up an energy cell pack.", {87, 87, 88}},
    {"Picked up 4 shotgun shells.", {88, 88, 89}},
    {"Picked up a box of shotgun shells.", {89, 89, 90}},
    {"Picked up a backpack full of ammo!", {90, 90, 91}},
    {"You got the BFG9000!  Oh, yes.", {91, 91, 92}},
    {"You got the chaingun!", {92, 92, 93}},
    {"A chainsaw!  Find some meat!", {93, 93, 94}},
    {"You got the rocket launcher!", {94, 94, 95}},
    {"You got the plasma gun!", {95, 95, 96}},
    {"You got the shotgun!", {96, 96, 97}},
    {"You got the super shotgun!", {97, 97, 98}},
    {"Degreelessness Mode On", {98, 98, 99}},
    {"Degreelessness Mode Off", {99, 99, 100}},
    {"Ammo (no keys) Added", {100, 100, 101}},
    {"Very Happy Ammo Added", {101, 101, 102}},
    {"Music Change", {102, 102, 103}},
    {"IMPOSSIBLE SELECTION", {-1, 103, 104}},
    {"No Clipping Mode ON", {103, 104, 105}},
    {"No Clipping Mode OFF", {104, 105, 106}},
    {"Power-up Toggled", {105, 106, 107}},
    {"inVuln, Str, Inviso, Rad, Allmap, or Lite-amp", {106, 107, 108}},
    {"... doesn't suck - GM", {107, 108, 109}},
    {"E1M1: Hangar", {108, 109, 110}},
    {"E1M9: Military Base", {116, 117, 118}},
    {"E2M1: Deimos Anomaly", {117, 118, 119}},
    {"E2M9: Fortress of Mystery", {125, 126, 127}},
    {"E3M1: Hell Keep", {126, 127, 128}},
    {"E3M9: Warrens", {134, 135, 136}},
    {"E4M1: Hell Beneath", {-1, -1, 137}},
    {"E4M9: Fear", {-1, -1, 145}},
    {"level 1: entryway", {135, 136, 146}},
    {"level 32: grosse", {166, 167, 177}},
};

// Searches the port table from the top and returns the first match, which is the only one as long
// as EachPortTextHasOneName holds.
std::string_view NameOfText(std::string_view text) {
  for (const PortName& name : kPortNames) {
    if (name.text == text) return name.mnemonic;
  }
  // An empty name is a real expectation, not an error: "screen shot", "%s\n" and "%s %d" have no
  // row in the port table, so their entries must have no mnemonic either.
  return {};
}

// Guards the fixture rather than the code under test. If two names shared a text, NameOfText would
// return the first and the second could never be expected of any entry.
TEST(BexMnemonics, EachPortTextHasOneName) {
  for (const PortName& name : kPortNames) {
    int count = 0;
    // The inner loop meets the name itself too, so a count of 1 means that no other row has the
    // same text. "CONGRATULATIONS, YOU'VE FOUND THE\n" and the line that goes on with "SECRET"
    // differ and count separately.
    for (const PortName& other : kPortNames) count += other.text == name.text ? 1 : 0;
    EXPECT_EQ(count, 1) << name.mnemonic;
  }
}

// The mnemonic of an entry is the port's name of the text that entry really holds.
TEST(BexMnemonics, EveryEntryIsNamedByTheTextItHoldsInTheRealExecutables) {
  // The same index picks the version name and the column of HeldText::entries, so kVersionNames
  // must keep the order DOOM 1.666, DOOM 1.9, ULTIMATE DOOM 1.9. In another order the texts would
  // be looked for at the entries of the wrong version.
  for (int v = 0; v < 3; ++v) {
    const std::string_view version = kVersionNames[v];
    const model::EntryTable table = SyntheticTable(version);
    for (const HeldText& held : kHeldTexts) {
      const int n = held.entries[v];
      // Must come before any use of n, which indexes the table's texts below. "E4M1: Hell
      // Beneath", for one, is skipped in the first two versions and checked as entry 137 in the
      // third.
      if (n < 0) continue;
      // The mnemonic is looked up by description alone, and the number means nothing without its
      // version: "E1M1: Hangar" is entry 108, 109 or 110, and HUSTR_E1M1 is expected each time.
      const std::string description = model::EntryDescription(model::FindGameVersion(version), n);
      EXPECT_EQ(MnemonicForDescription(description), NameOfText(held.text))
          << version << " entry " << n << " (" << description << ") holds \"" << held.text << "\"";
      // A whole text fits the slot it is said to be in.
      if (held.text.find('\n') == std::string_view::npos) {
        // Only texts without a line break are complete in the fixture; the others are cut after
        // their first line, so their length would say little about the slot. The length of the
        // synthetic table's text stands for the room in the slot: "game saved." needs at least 11
        // bytes in entry 30 of DOOM 1.9.
        EXPECT_LE(held.text.size(), table.texts[n].size()) << version << " entry " << n;
      }
    }
    // No named entry goes unchecked but the level names between the first and the last.
    for (int n = 0; n < table.firstCheatEntry; ++n) {
      // The check now runs the other way, from the entries to the fixture. The loop above sees
      // only entries that a row mentions, so a named entry left out of kHeldTexts would otherwise
      // pass unnoticed. Cheat entries are outside the range.
      const std::string mnemonic =
          MnemonicForDescription(model::EntryDescription(model::FindGameVersion(version), n));
      // Entries without a mnemonic need no row. Searching backwards from position 0 can match only
      // at the start, so this is a test for the prefix; it lets through all the level names, the
      // first and last of a series included, which the loop above has already checked.
      if (mnemonic.empty() || mnemonic.rfind("HUSTR_", 0) == 0) continue;
      bool held = false;
      // Here n is never negative, so the -1 of a text that this version lacks cannot match by
      // accident.
      for (const HeldText& text : kHeldTexts) held = held || text.entries[v] == n;
      EXPECT_TRUE(held) << version << " entry " << n << " (" << mnemonic
                        << ") is not in the fixture";
    }
  }
}

// The names one of Debian's ports does not read: DSDA-Doom (0.25 and later) has no LOADNET,
// QLOADNET, QSPROMPT or QLPROMPT; Chocolate Doom 3.0, Crispy Doom 5.12, DSDA-Doom 0.25 and
// Woof! 10.5 have no QUITMSG1 to QUITMSG14.
constexpr std::string_view kNotReadByEveryPort[] = {
    "LOADNET",  "QLOADNET",  "QSPROMPT",  "QLPROMPT",  "QUITMSG1",  "QUITMSG2",
    "QUITMSG3", "QUITMSG4",  "QUITMSG5",  "QUITMSG6",  "QUITMSG7",  "QUITMSG8",
    "QUITMSG9", "QUITMSG10", "QUITMSG11", "QUITMSG12", "QUITMSG13", "QUITMSG14",
};

// Compares the two lookups for the same description: the written name must equal the plain one,
// except for the names listed above, where it must be empty.
TEST(BexMnemonics, ExportWritesOnlyTheNamesEveryPortReads) {
  for (const std::string_view version : kVersionNames) {
    const model::EntryTable table = SyntheticTable(version);
    // Counts the entries whose name is held back, so that the list itself is checked as well as
    // the lookup.
    int withheld = 0;
    for (int n = 0; n < table.firstCheatEntry; ++n) {
      const std::string description = model::EntryDescription(model::FindGameVersion(version), n);
      const std::string mnemonic = MnemonicForDescription(description);
      bool everyPort = true;
      // Whole names are compared, so QUITMSG is not caught by the numbered names that begin with
      // it and is still written. An entry without a mnemonic matches no name in the list either;
      // everyPort stays true and the empty string is expected of both lookups.
      for (const std::string_view name : kNotReadByEveryPort)
        everyPort = everyPort && name != mnemonic;
      withheld += everyPort ? 0 : 1;
      EXPECT_EQ(WrittenMnemonicForDescription(description), everyPort ? mnemonic : std::string())
          << version << " entry " << n << " (" << description << ")";
    }
    // Each listed name must belong to exactly one entry for the count to come out in every
    // version. In DOOM 1.9 entries 6 to 12 and 14 to 20 give the 14 numbered quit messages, and
    // entries 31, 33, 34 and 36 the other four, 18 in all. A misspelt name in the list would match
    // no entry and leave the count short.
    EXPECT_EQ(withheld, static_cast<int>(std::size(kNotReadByEveryPort))) << version;
  }
}

}  // namespace
}  // namespace deh_test
