#include "model/entry_description.h"

#include <iterator>

#include "model/game_version.h"

namespace model {
namespace {

constexpr std::string_view kGammaTexts[] = {
    "gamma level OFF", "gamma level 1", "gamma level 2", "gamma level 3", "gamma level 4",
};
static_assert(std::size(kGammaTexts) == 5);

// Base numbers 21 to 107.
constexpr std::string_view kMessageTexts[] = {
    "DOOM episode 1 completion",
    "DOOM episode 2 completion",
    "DOOM episode 3 completion",
    "DOOM II LEVEL 6 completion",
    "DOOM II LEVEL 11 completion",
    "DOOM II LEVEL 20 completion",
    "DOOM II LEVEL 30 completion",
    "DOOM II found secret level 1",
    "DOOM II found secret level 2",
    "game saved",
    "can't load in a netgame",
    "can't save if not playing",
    "verify quicksave overwrite [%s=name of save game to overwrite]",
    "can't quickload in a netgame",
    "haven't picked a quicksave slot",
    "verify quickload [%s=name of save game]",
    "can't start new game while in netgame",
    "verify skill level 4",
    "shareware version",
    "messages OFF",
    "messages ON",
    "can't end a netgame",
    "verify end current game",
    "verify quit to dos [%s=random exit message]",
    "HIGH detail",
    "LOW detail",
    "screen shot",
    "follow mode ON",
    "follow mode OFF",
    "grid ON",
    "grid OFF",
    "marked spot",
    "display marked spot [%s=message (marked spot)] [%d=spot number]",
    "all marks cleared",
    "need blue key to activate object",
    "need red key to activate object",
    "need yellow key to activate object",
    "need blue key to open door",
    "need yellow key to open door",
    "need red key to open door",
    "got armor",
    "got MegaArmor",
    "got health bonus",
    "got armor bonus",
    "Supercharge",
    "MegaSphere",
    "got blue keycard",
    "got yellow keycard",
    "got red keycard",
    "got blue skull key",
    "got yellow skull key",
    "got red skull key",
    "got stimpack",
    "got badly needed medkit",
    "got medkit",
    "invulnerability",
    "berserk",
    "partial invisibililty",
    "raditaion shielding suit",
    "computer area map",
    "light amplification visor",
    "got clip",
    "got box of bullets",
    "got rocket",
    "got box of rockets",
    "got energy cell",
    "got energy cell pack",
    "got 4 shotgun shells",
    "got box of shotgun shells",
    "got backpack",
    "got BFG9000",
    "got chaingun",
    "got chainsaw",
    "got rocket launcher",
    "got plasma gun",
    "got shotgun",
    "got super shotgun",
    "degreelessness mode ON",
    "degreelessness mode OFF",
    "got weapons+ammo+200 armor",
    "got weapons+ammo+200 armor+keys",
    "music change",
    "clipping OFF",
    "clipping ON",
    "power-up toggled",
    "power-up list (invuln, str, inviso, rad, allmap, light-amp)",
    "cheat chainsaw",
};
static_assert(std::size(kMessageTexts) == 87);

// Base numbers 167 to 183.
constexpr std::string_view kCheatTexts[] = {
    "CHEAT CODE: toggle map mode",
    "CHEAT CODE: change music",
    "CHEAT CODE: get chainsaw",
    "CHEAT CODE: toggle degreelessness mode",
    "CHEAT CODE: get weapons+ammo+200 armor+keys",
    "CHEAT CODE: get weapons+ammo+200 armor",
    "CHEAT CODE: toggle clipping mode",
    "CHEAT CODE: toggle clipping mode (ONLY IN DOOM II)",
    "CHEAT CODE: toggle invulnerability",
    "CHEAT CODE: toggle berserk",
    "CHEAT CODE: toggle partial invisibility",
    "CHEAT CODE: toggle radiation shielding suit",
    "CHEAT CODE: toggle computer area map",
    "CHEAT CODE: toggle light amplification visor",
    "CHEAT CODE: display power-up list",
    "CHEAT CODE: change level",
    "CHEAT CODE: toggle position display",
};
static_assert(std::size(kCheatTexts) == 17);

std::string WithNumber(std::string_view prefix, int number, std::string_view suffix = "") {
  std::string text(prefix);
  text += std::to_string(number);
  text += suffix;
  return text;
}

// The run of the version's description runs that holds entry n (the runs start at 0).
const DescriptionRun& RunOf(const GameVersion& version, int n) {
  const DescriptionRun* found = &version.descriptionRuns.front();
  for (const DescriptionRun& run : version.descriptionRuns) {
    if (run.firstEntry <= n) found = &run;
  }
  return *found;
}

}  // namespace

std::string BaseDescription(int number) {
  if (number < 0) return {};
  if (number <= 4) return std::string(kGammaTexts[number]);
  if (number <= 12) return WithNumber("DOOM exit prompt message ", number - 4);
  if (number <= 20) return WithNumber("DOOM II exit prompt message ", number - 12);
  if (number <= 107) return std::string(kMessageTexts[number - 21]);
  if (number <= 116) return WithNumber("LEVEL NAME (E1M", number - 107, ")");
  if (number <= 125) return WithNumber("LEVEL NAME (E2M", number - 116, ")");
  if (number <= 134) return WithNumber("LEVEL NAME (E3M", number - 125, ")");
  if (number <= 166) return WithNumber("DOOM II LEVEL NAME (LEVEL ", number - 134, ")");
  if (number <= kLastBaseDescription) return std::string(kCheatTexts[number - 167]);
  return {};
}

std::string EntryDescription(const GameVersion& version, int number) {
  if (number < 0 || number > version.lastEntry || version.descriptionRuns.empty()) return {};
  const DescriptionRun& run = RunOf(version, number);
  const int step = number - run.firstEntry;
  switch (run.source) {
    case DescriptionSource::kBaseList:
      return BaseDescription(run.firstBase + step);
    case DescriptionSource::kOwnText:
      return std::string(run.text);
    case DescriptionSource::kNumbered:
      return WithNumber(run.text, step + 1, run.suffix);
  }
  return {};
}

std::string EntryDescription(const GameVersion* version, int number) {
  return version ? EntryDescription(*version, number) : std::string();
}

}  // namespace model
