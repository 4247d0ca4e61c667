#include "model/game_targets.h"

#include <array>
#include <string>

namespace model {
namespace {

using enum LengthRule;
using enum DehackedLumps;
using enum HudLineBreak;
using enum WideFinaleLine;
using enum WidePromptLine;

// f_finale.c: TEXTSPEED 3 and TEXTWAIT 250; F_TextWrite types from finalecount 10 on.
constexpr int kStart = 10;
constexpr int kSpeed = 3;
constexpr int kWait = 250;

// The ports as Debian 12 has them: chocolate-doom 3.0, crispy-doom 5.12, woof-doom 10.5,
// dsda-doom 0.25.
constexpr std::array<GameTarget, 5> kRows{{
    {"vanilla", "the DOS executable", kSlot, kSlot, false, false, false, true, false, kNone, kGap,
     kEndsText, kStops, true, kStart, kSpeed, kWait},
    {"chocolate", "Chocolate Doom", kOriginalRounded, kOriginalRounded, true, true, true, true,
     false, kIwadOnly, kGap, kEndsText, kStops, true, kStart, kSpeed, kWait},
    {"crispy", "Crispy Doom", kAny, kAny, false, true, false, true, false, kIwadOnly, kNewLine,
     kWrapsOn, kCutAtEdge, true, kStart, kSpeed, kWait},
    {"woof", "Woof!", kAny, kAny, false, true, false, false, false, kEveryWad, kNewLine, kWrapsOn,
     kCutAtEdge, false, kStart, kSpeed, kWait},
    {"dsda", "dsda-doom", kAny, kAny, false, true, false, false, false, kEveryWad, kNewLine,
     kEndsText, kCutAtEdge, false, kStart, kSpeed, kWait},
}};

constexpr bool NamesAreDistinct() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    for (std::size_t j = i + 1; j < kRows.size(); ++j) {
      if (kRows[i].name == kRows[j].name) return false;
    }
  }
  return kRows[0].name == "vanilla";
}
static_assert(NamesAreDistinct());

}  // namespace

const std::span<const GameTarget> kGameTargets{kRows};

const GameTarget* FindGameTarget(std::string_view name) {
  for (const GameTarget& target : kRows) {
    if (target.name == name) return &target;
  }
  return nullptr;
}

const GameTarget& VanillaTarget() {
  return kRows[0];
}

std::string_view GameTargetNames() {
  static const std::string names = [] {
    std::string joined;
    for (const GameTarget& target : kRows) {
      joined += (joined.empty() ? "" : ", ") + std::string(target.name);
    }
    return joined;
  }();
  return names;
}

}  // namespace model
