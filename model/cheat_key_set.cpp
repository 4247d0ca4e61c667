#include "model/cheat_key_set.h"

namespace model {
namespace {

// BACKSPACE is the byte 8, which the keyboard keeps for deleting: it is typed as 135 instead.
constexpr CheatKey kCheatKeys[] = {
    {"BACKSPACE", 135, 8, kNoStoredByte, 243},
    {"CTRL", 156, 156, 157, 128},
    {"ALT", 183, 183, 57, 143},
    {"SHIFT", 169, 169, 109, 241},
    {"HOME", 198, 198, 199, 174},
    {"UP", 199, 199, 181, 24},
    {"PGUP", 200, 200, 146, 244},
    {"LEFT", 202, 202, 53, 27},
    {"RIGHT", 204, 204, 117, 26},
    {"END", 206, 206, 215, 175},
    {"DOWN", 207, 207, 245, 25},
    {"PGDN", 208, 208, 139, 245},
    {"INS", 209, 209, 75, 140},
    {"DEL", 210, 210, 203, 240},
};

}  // namespace

std::span<const CheatKey> CheatKeys() {
  return kCheatKeys;
}

}  // namespace model
