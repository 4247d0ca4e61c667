#include "patch/cheat_names.h"

#include <array>

#include "model/description_keys.h"
#include "patch/ascii_case.h"

namespace patch {
namespace {

// Every cheat entry has a name: the sixteen of DeHackEd's Cheat block and "Map cheat", which
// Chocolate Doom and Boom's successors read for the map cheat as well. The lengths are those of
// the sequences the ports compile in, which an unmodified executable holds too.
constexpr std::array<CheatName, 17> kCheatNames{{
    {"CHEAT CODE: toggle map mode", "Map cheat", false, 4},
    {"CHEAT CODE: change music", "Change music", true, 5},
    {"CHEAT CODE: get chainsaw", "Chainsaw", false, 10},
    {"CHEAT CODE: toggle degreelessness mode", "God mode", false, 5},
    {"CHEAT CODE: get weapons+ammo+200 armor+keys", "Ammo & Keys", false, 5},
    {"CHEAT CODE: get weapons+ammo+200 armor", "Ammo", false, 4},
    {"CHEAT CODE: toggle clipping mode", "No Clipping 1", false, 10},
    {"CHEAT CODE: toggle clipping mode (ONLY IN DOOM II)", "No Clipping 2", false, 6},
    {"CHEAT CODE: toggle invulnerability", "Invincibility", false, 9},
    {"CHEAT CODE: toggle berserk", "Berserk", false, 9},
    {"CHEAT CODE: toggle partial invisibility", "Invisibility", false, 9},
    {"CHEAT CODE: toggle radiation shielding suit", "Radiation Suit", false, 9},
    {"CHEAT CODE: toggle computer area map", "Auto-map", false, 9},
    {"CHEAT CODE: toggle light amplification visor", "Lite-Amp Goggles", false, 9},
    {"CHEAT CODE: display power-up list", "BEHOLD menu", false, 8},
    {"CHEAT CODE: change level", "Level Warp", true, 6},
    {"CHEAT CODE: toggle position display", "Player Position", false, 7},
}};

// Each row is keyed by an entry description, and every cheat entry of every version has a row.
constexpr bool RowsNameDescriptions() {
  for (const CheatName& name : kCheatNames) {
    if (!model::IsEntryDescription(name.description)) return false;
  }
  return true;
}
constexpr bool EveryCheatHasAName() {
  for (const model::GameVersion& version : model::kGameVersions) {
    for (int n = version.firstCheatEntry; n <= version.lastEntry; ++n) {
      const model::DescriptionParts description = model::EntryDescriptionParts(version, n);
      bool named = false;
      for (const CheatName& name : kCheatNames) named = named || description.Is(name.description);
      if (!named) return false;
    }
  }
  return true;
}
static_assert(RowsNameDescriptions());
static_assert(EveryCheatHasAName());

}  // namespace

const CheatName* CheatNameForDescription(std::string_view description) {
  for (const CheatName& name : kCheatNames) {
    if (name.description == description) return &name;
  }
  return nullptr;
}

const CheatName* CheatNameForPatchName(std::string_view patchName) {
  for (const CheatName& name : kCheatNames) {
    if (EqualIgnoringAsciiCase(name.patchName, patchName)) return &name;
  }
  return nullptr;
}

}  // namespace patch
