#include "patch/cheat_names.h"

#include <array>

#include "patch/ascii_case.h"

namespace patch {
namespace {

// Every cheat entry has a name: the sixteen of DeHackEd's Cheat block and "Map cheat", which
// Chocolate Doom and Boom's successors read for the map cheat as well.
constexpr std::array<CheatName, 17> kCheatNames{{
    {"CHEAT CODE: toggle map mode", "Map cheat", false},
    {"CHEAT CODE: change music", "Change music", true},
    {"CHEAT CODE: get chainsaw", "Chainsaw", false},
    {"CHEAT CODE: toggle degreelessness mode", "God mode", false},
    {"CHEAT CODE: get weapons+ammo+200 armor+keys", "Ammo & Keys", false},
    {"CHEAT CODE: get weapons+ammo+200 armor", "Ammo", false},
    {"CHEAT CODE: toggle clipping mode", "No Clipping 1", false},
    {"CHEAT CODE: toggle clipping mode (ONLY IN DOOM II)", "No Clipping 2", false},
    {"CHEAT CODE: toggle invulnerability", "Invincibility", false},
    {"CHEAT CODE: toggle berserk", "Berserk", false},
    {"CHEAT CODE: toggle partial invisibility", "Invisibility", false},
    {"CHEAT CODE: toggle radiation shielding suit", "Radiation Suit", false},
    {"CHEAT CODE: toggle computer area map", "Auto-map", false},
    {"CHEAT CODE: toggle light amplification visor", "Lite-Amp Goggles", false},
    {"CHEAT CODE: display power-up list", "BEHOLD menu", false},
    {"CHEAT CODE: change level", "Level Warp", true},
    {"CHEAT CODE: toggle position display", "Player Position", false},
}};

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
