#include "patch/bex_mnemonics.h"

#include <array>

namespace patch {
namespace {

struct Mnemonic {
  std::string_view description;
  std::string_view mnemonic;
};

// Every message entry the ports name in [STRINGS], except the level names, which follow one
// rule (below). Entries missing here (quit messages 2 to 8, the quit prompt, the screen shot
// and marked spot messages) can only go into Text blocks.
constexpr std::array<Mnemonic, 93> kMnemonics{{
    {"gamma level OFF", "GAMMALVL0"},
    {"gamma level 1", "GAMMALVL1"},
    {"gamma level 2", "GAMMALVL2"},
    {"gamma level 3", "GAMMALVL3"},
    {"gamma level 4", "GAMMALVL4"},
    {"DOOM exit prompt message 1", "QUITMSG"},
    {"DOOM II exit prompt message 1", "QUITMSG"},
    {"DOOM episode 1 completion", "E1TEXT"},
    {"DOOM episode 2 completion", "E2TEXT"},
    {"DOOM episode 3 completion", "E3TEXT"},
    {"ULTIMATE DOOM episode 4 completion", "E4TEXT"},
    {"DOOM II LEVEL 6 completion", "C1TEXT"},
    {"DOOM II LEVEL 11 completion", "C2TEXT"},
    {"DOOM II LEVEL 20 completion", "C3TEXT"},
    {"DOOM II LEVEL 30 completion", "C4TEXT"},
    {"DOOM II found secret level 1", "C5TEXT"},
    {"DOOM II found secret level 2", "C6TEXT"},
    {"game saved", "GGSAVED"},
    {"can't load in a netgame", "LOADNET"},
    {"can't save if not playing", "SAVEDEAD"},
    {"verify quicksave overwrite [%s=name of save game to overwrite]", "QSPROMPT"},
    {"can't quickload in a netgame", "QLOADNET"},
    {"haven't picked a quicksave slot", "QSAVESPOT"},
    {"verify quickload [%s=name of save game]", "QLPROMPT"},
    {"can't start new game while in netgame", "NEWGAME"},
    {"verify skill level 4", "NIGHTMARE"},
    {"shareware version", "SWSTRING"},
    {"messages OFF", "MSGOFF"},
    {"messages ON", "MSGON"},
    {"can't end a netgame", "NETEND"},
    {"verify end current game", "ENDGAME"},
    {"HIGH detail", "DETAILHI"},
    {"LOW detail", "DETAILLO"},
    {"follow mode ON", "AMSTR_FOLLOWON"},
    {"follow mode OFF", "AMSTR_FOLLOWOFF"},
    {"grid ON", "AMSTR_GRIDON"},
    {"grid OFF", "AMSTR_GRIDOFF"},
    {"marked spot", "AMSTR_MARKEDSPOT"},
    {"all marks cleared", "AMSTR_MARKSCLEARED"},
    {"need blue key to activate object", "PD_BLUEO"},
    {"need red key to activate object", "PD_REDO"},
    {"need yellow key to activate object", "PD_YELLOWO"},
    {"need blue key to open door", "PD_BLUEK"},
    {"need yellow key to open door", "PD_YELLOWK"},
    {"need red key to open door", "PD_REDK"},
    {"got armor", "GOTARMOR"},
    {"got MegaArmor", "GOTMEGA"},
    {"got health bonus", "GOTHTHBONUS"},
    {"got armor bonus", "GOTARMBONUS"},
    {"Supercharge", "GOTSUPER"},
    {"MegaSphere", "GOTMSPHERE"},
    {"got blue keycard", "GOTBLUECARD"},
    {"got yellow keycard", "GOTYELWCARD"},
    {"got red keycard", "GOTREDCARD"},
    {"got blue skull key", "GOTBLUESKUL"},
    {"got yellow skull key", "GOTYELWSKUL"},
    {"got red skull key", "GOTREDSKULL"},
    {"got stimpack", "GOTSTIM"},
    {"got badly needed medkit", "GOTMEDINEED"},
    {"got medkit", "GOTMEDIKIT"},
    {"invulnerability", "GOTINVUL"},
    {"berserk", "GOTBERSERK"},
    {"partial invisibililty", "GOTINVIS"},
    {"raditaion shielding suit", "GOTSUIT"},
    {"computer area map", "GOTMAP"},
    {"light amplification visor", "GOTVISOR"},
    {"got clip", "GOTCLIP"},
    {"got box of bullets", "GOTCLIPBOX"},
    {"got rocket", "GOTROCKET"},
    {"got box of rockets", "GOTROCKBOX"},
    {"got energy cell", "GOTCELL"},
    {"got energy cell pack", "GOTCELLBOX"},
    {"got 4 shotgun shells", "GOTSHELLS"},
    {"got box of shotgun shells", "GOTSHELLBOX"},
    {"got backpack", "GOTBACKPACK"},
    {"got BFG9000", "GOTBFG9000"},
    {"got chaingun", "GOTCHAINGUN"},
    {"got chainsaw", "GOTCHAINSAW"},
    {"got rocket launcher", "GOTLAUNCHER"},
    {"got plasma gun", "GOTPLASMA"},
    {"got shotgun", "GOTSHOTGUN"},
    {"got super shotgun", "GOTSHOTGUN2"},
    {"degreelessness mode ON", "STSTR_DQDON"},
    {"degreelessness mode OFF", "STSTR_DQDOFF"},
    {"got weapons+ammo+200 armor", "STSTR_FAADDED"},
    {"got weapons+ammo+200 armor+keys", "STSTR_KFAADDED"},
    {"music change", "STSTR_MUS"},
    {"bad music number", "STSTR_NOMUS"},
    {"clipping OFF", "STSTR_NCOFF"},
    {"clipping ON", "STSTR_NCON"},
    {"power-up toggled", "STSTR_BEHOLDX"},
    {"power-up list (invuln, str, inviso, rad, allmap, light-amp)", "STSTR_BEHOLD"},
    {"cheat chainsaw", "STSTR_CHOPPERS"},
}};

// "LEVEL NAME (E1M1)" is HUSTR_E1M1; "DOOM II LEVEL NAME (LEVEL 7)" is HUSTR_7.
constexpr std::string_view kEpisodeLevelStart = "LEVEL NAME (";
constexpr std::string_view kMapLevelStart = "DOOM II LEVEL NAME (LEVEL ";
constexpr std::string_view kLevelPrefix = "HUSTR_";

std::string LevelMnemonic(std::string_view description) {
  if (description.empty() || description.back() != ')') return {};
  for (const std::string_view start : {kEpisodeLevelStart, kMapLevelStart}) {
    if (description.substr(0, start.size()) == start) {
      const std::string_view level =
          description.substr(start.size(), description.size() - start.size() - 1);
      return std::string(kLevelPrefix) + std::string(level);
    }
  }
  return {};
}

}  // namespace

std::string MnemonicForDescription(std::string_view description) {
  for (const Mnemonic& entry : kMnemonics) {
    if (entry.description == description) return std::string(entry.mnemonic);
  }
  return LevelMnemonic(description);
}

}  // namespace patch
