/*
 * Maps an entry description to the name a [STRINGS] section uses for it. Both public lookups first
 * search the table for the exact description and, only when no row has it, try the level name
 * rule, which builds the mnemonic from the level inside the parentheses. They differ in how they
 * treat a row's readers mark: the import lookup ignores it, while the written one gives an empty
 * text for a row that some port skips. Compile-time checks tie the table and both level name
 * starts to the entry descriptions.
 */
#include "patch/bex_mnemonics.h"

#include <array>
#include <cstdint>

#include "model/description_keys.h"

namespace patch {
namespace {

// Who reads a mnemonic in [STRINGS].
enum class Readers : uint8_t {
  kEveryPort,  // Chocolate Doom, Crispy Doom, dsda-doom and Woof!, in Debian's releases too
  kSomePorts,  // a patch may use it, but one of those ports skips the line
};
constexpr Readers kEvery = Readers::kEveryPort;
constexpr Readers kSome = Readers::kSomePorts;

// The description is the key of a row and is compared byte for byte. The mnemonic is not a key
// here: two rows may share one, as the two QUITMSG rows do.
struct Mnemonic {
  std::string_view description;
  std::string_view mnemonic;
  // Decides only whether export may write the mnemonic; import takes the row either way. Marking a
  // row kEvery that some port skips would make that port lose the text.
  Readers readers;
};

// Every message entry the ports name in [STRINGS], except the level names, which follow one
// rule (below). Each mnemonic stands for a text of d_englsh.h; its row is the entry that holds
// that text in the real executables. Entries missing here (the quit prompt, the screen shot
// message and the numbered marked spot) can only go into Text blocks.
constexpr std::array<Mnemonic, 107> kMnemonics{{
    {"gamma level OFF", "GAMMALVL0", kEvery},
    {"gamma level 1", "GAMMALVL1", kEvery},
    {"gamma level 2", "GAMMALVL2", kEvery},
    {"gamma level 3", "GAMMALVL3", kEvery},
    {"gamma level 4", "GAMMALVL4", kEvery},
    {"DOOM exit prompt message 1", "QUITMSG", kEvery},
    {"DOOM II exit prompt message 1", "QUITMSG", kEvery},
    // The other quit messages: the Boom family's current releases only (Woof! from 11,
    // dsda-doom from 0.27.4); QUITMSG1 to 7 are DOOM's, 8 to 14 DOOM II's.
    {"DOOM exit prompt message 2", "QUITMSG1", kSome},
    {"DOOM exit prompt message 3", "QUITMSG2", kSome},
    {"DOOM exit prompt message 4", "QUITMSG3", kSome},
    {"DOOM exit prompt message 5", "QUITMSG4", kSome},
    {"DOOM exit prompt message 6", "QUITMSG5", kSome},
    {"DOOM exit prompt message 7", "QUITMSG6", kSome},
    {"DOOM exit prompt message 8", "QUITMSG7", kSome},
    {"DOOM II exit prompt message 2", "QUITMSG8", kSome},
    {"DOOM II exit prompt message 3", "QUITMSG9", kSome},
    {"DOOM II exit prompt message 4", "QUITMSG10", kSome},
    {"DOOM II exit prompt message 5", "QUITMSG11", kSome},
    {"DOOM II exit prompt message 6", "QUITMSG12", kSome},
    {"DOOM II exit prompt message 7", "QUITMSG13", kSome},
    {"DOOM II exit prompt message 8", "QUITMSG14", kSome},
    {"DOOM episode 1 completion", "E1TEXT", kEvery},
    {"DOOM episode 2 completion", "E2TEXT", kEvery},
    {"DOOM episode 3 completion", "E3TEXT", kEvery},
    {"ULTIMATE DOOM episode 4 completion", "E4TEXT", kEvery},
    {"DOOM II LEVEL 6 completion", "C1TEXT", kEvery},
    {"DOOM II LEVEL 11 completion", "C2TEXT", kEvery},
    {"DOOM II LEVEL 20 completion", "C3TEXT", kEvery},
    {"DOOM II LEVEL 30 completion", "C4TEXT", kEvery},
    {"DOOM II found secret level 1", "C5TEXT", kEvery},
    {"DOOM II found secret level 2", "C6TEXT", kEvery},
    {"game saved", "GGSAVED", kEvery},
    // dsda-doom has no mnemonic for these four.
    {"can't load in a netgame", "LOADNET", kSome},
    {"can't save if not playing", "SAVEDEAD", kEvery},
    {"verify quicksave overwrite [%s=name of save game to overwrite]", "QSPROMPT", kSome},
    {"can't quickload in a netgame", "QLOADNET", kSome},
    {"haven't picked a quicksave slot", "QSAVESPOT", kEvery},
    {"verify quickload [%s=name of save game]", "QLPROMPT", kSome},
    {"can't start new game while in netgame", "NEWGAME", kEvery},
    {"verify skill level 4", "NIGHTMARE", kEvery},
    {"shareware version", "SWSTRING", kEvery},
    {"messages OFF", "MSGOFF", kEvery},
    {"messages ON", "MSGON", kEvery},
    {"can't end a netgame", "NETEND", kEvery},
    {"verify end current game", "ENDGAME", kEvery},
    {"HIGH detail", "DETAILHI", kEvery},
    {"LOW detail", "DETAILLO", kEvery},
    {"follow mode ON", "AMSTR_FOLLOWON", kEvery},
    {"follow mode OFF", "AMSTR_FOLLOWOFF", kEvery},
    {"grid ON", "AMSTR_GRIDON", kEvery},
    {"grid OFF", "AMSTR_GRIDOFF", kEvery},
    {"marked spot", "AMSTR_MARKEDSPOT", kEvery},
    {"all marks cleared", "AMSTR_MARKSCLEARED", kEvery},
    {"need blue key to activate object", "PD_BLUEO", kEvery},
    {"need red key to activate object", "PD_REDO", kEvery},
    {"need yellow key to activate object", "PD_YELLOWO", kEvery},
    {"need blue key to open door", "PD_BLUEK", kEvery},
    {"need yellow key to open door", "PD_YELLOWK", kEvery},
    {"need red key to open door", "PD_REDK", kEvery},
    {"got armor", "GOTARMOR", kEvery},
    {"got MegaArmor", "GOTMEGA", kEvery},
    {"got health bonus", "GOTHTHBONUS", kEvery},
    {"got armor bonus", "GOTARMBONUS", kEvery},
    {"Supercharge", "GOTSUPER", kEvery},
    {"MegaSphere", "GOTMSPHERE", kEvery},
    {"got blue keycard", "GOTBLUECARD", kEvery},
    {"got yellow keycard", "GOTYELWCARD", kEvery},
    {"got red keycard", "GOTREDCARD", kEvery},
    {"got blue skull key", "GOTBLUESKUL", kEvery},
    {"got yellow skull key", "GOTYELWSKUL", kEvery},
    {"got red skull key", "GOTREDSKULL", kEvery},
    {"got stimpack", "GOTSTIM", kEvery},
    {"got badly needed medkit", "GOTMEDINEED", kEvery},
    {"got medkit", "GOTMEDIKIT", kEvery},
    {"invulnerability", "GOTINVUL", kEvery},
    {"berserk", "GOTBERSERK", kEvery},
    {"partial invisibililty", "GOTINVIS", kEvery},
    {"raditaion shielding suit", "GOTSUIT", kEvery},
    {"computer area map", "GOTMAP", kEvery},
    {"light amplification visor", "GOTVISOR", kEvery},
    {"got clip", "GOTCLIP", kEvery},
    {"got box of bullets", "GOTCLIPBOX", kEvery},
    {"got rocket", "GOTROCKET", kEvery},
    {"got box of rockets", "GOTROCKBOX", kEvery},
    {"got energy cell", "GOTCELL", kEvery},
    {"got energy cell pack", "GOTCELLBOX", kEvery},
    {"got 4 shotgun shells", "GOTSHELLS", kEvery},
    {"got box of shotgun shells", "GOTSHELLBOX", kEvery},
    {"got backpack", "GOTBACKPACK", kEvery},
    {"got BFG9000", "GOTBFG9000", kEvery},
    {"got chaingun", "GOTCHAINGUN", kEvery},
    {"got chainsaw", "GOTCHAINSAW", kEvery},
    {"got rocket launcher", "GOTLAUNCHER", kEvery},
    {"got plasma gun", "GOTPLASMA", kEvery},
    {"got shotgun", "GOTSHOTGUN", kEvery},
    {"got super shotgun", "GOTSHOTGUN2", kEvery},
    {"degreelessness mode ON", "STSTR_DQDON", kEvery},
    {"degreelessness mode OFF", "STSTR_DQDOFF", kEvery},
    {"got weapons+ammo+200 armor", "STSTR_FAADDED", kEvery},
    {"got weapons+ammo+200 armor+keys", "STSTR_KFAADDED", kEvery},
    {"music change", "STSTR_MUS", kEvery},
    {"bad music number", "STSTR_NOMUS", kEvery},
    // The entry described as clipping OFF holds "No Clipping Mode ON", and the next one OFF.
    {"clipping OFF", "STSTR_NCON", kEvery},
    {"clipping ON", "STSTR_NCOFF", kEvery},
    {"power-up toggled", "STSTR_BEHOLDX", kEvery},
    {"power-up list (invuln, str, inviso, rad, allmap, light-amp)", "STSTR_BEHOLD", kEvery},
    {"cheat chainsaw", "STSTR_CHOPPERS", kEvery},
}};

// Runs at compile time over the whole table, so it costs nothing when the program runs.
constexpr bool RowsNameDescriptions() {
  for (const Mnemonic& row : kMnemonics) {
    if (!model::IsEntryDescription(row.description)) return false;
  }
  return true;
}
// Odd spellings in the keys, such as "raditaion", are those of the entry descriptions. Correcting
// one here alone would leave its entry without a mnemonic, so a key that matches no description
// stops the build.
static_assert(RowsNameDescriptions(), "every row is keyed by an entry description");

// "LEVEL NAME (E1M1)" is HUSTR_E1M1; "DOOM II LEVEL NAME (LEVEL 7)" is HUSTR_7.
constexpr std::string_view kEpisodeLevelStart = "LEVEL NAME (";
// The blank at the end belongs to the start, so that only the number is left between it and the
// closing parenthesis.
constexpr std::string_view kMapLevelStart = "DOOM II LEVEL NAME (LEVEL ";
constexpr std::string_view kLevelPrefix = "HUSTR_";
// If the descriptions were reworded, these starts would match nothing and the level names would
// quietly lose their mnemonics; the build stops instead.
static_assert(model::StartsSomeEntryDescription(kEpisodeLevelStart) &&
              model::StartsSomeEntryDescription(kMapLevelStart));

// Builds the mnemonic from the description's own text, so level names need no rows. The level is
// copied as it stands, without a check that it is a real one; an empty result means the
// description is not a level name.
std::string LevelMnemonic(std::string_view description) {
  // The test for empty must come first, since back() on an empty view is undefined; EntryNames
  // passes empty descriptions when there is no version. The closing parenthesis also guarantees
  // that at least one character follows a matching start, because neither start ends in one, so
  // the length worked out below cannot wrap below zero.
  if (description.empty() || description.back() != ')') return {};
  for (const std::string_view start : {kEpisodeLevelStart, kMapLevelStart}) {
    // A description shorter than the start gives a shorter piece, which simply compares unequal.
    // The starts differ in their first letter, so their order does not matter.
    if (description.substr(0, start.size()) == start) {
      // Takes what lies between the start and the closing parenthesis. "LEVEL NAME (E1M1)" has 17
      // characters and its start 12, so 17 - 12 - 1 = 4 characters remain, "E1M1"; for "DOOM II
      // LEVEL NAME (LEVEL 7)" it is 28 - 26 - 1 = 1, "7".
      const std::string_view level =
          description.substr(start.size(), description.size() - start.size() - 1);
      return std::string(kLevelPrefix) + std::string(level);
    }
  }
  return {};
}

// Searches from the top and stops at the first match, so a second row with the same description
// would never be reached. The pointer leads into the constant table and stays valid for the whole
// run; null means no row.
const Mnemonic* RowFor(std::string_view description) {
  for (const Mnemonic& row : kMnemonics) {
    if (row.description == description) return &row;
  }
  return nullptr;
}

}  // namespace

// An unknown description falls through both steps and comes out as an empty text, never as an
// error.
std::string MnemonicForDescription(std::string_view description) {
  if (const Mnemonic* row = RowFor(description)) return std::string(row->mnemonic);
  return LevelMnemonic(description);
}

// Gives either the same text as MnemonicForDescription or an empty one, so export cannot write a
// name that import would not know.
std::string WrittenMnemonicForDescription(std::string_view description) {
  if (const Mnemonic* row = RowFor(description)) {
    // A row marked kSome ends the search here with an empty text and does not go on to the level
    // rule. "DOOM exit prompt message 2" thus gives "QUITMSG1" for import and nothing for export.
    return row->readers == kEvery ? std::string(row->mnemonic) : std::string();
  }
  // Level names carry no readers mark, so their mnemonics are written whenever the description has
  // the level form.
  return LevelMnemonic(description);
}

}  // namespace patch
