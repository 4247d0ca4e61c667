#pragma once

#include <optional>

#include "model/entry_table.h"
#include "model/game_version.h"

namespace model {

// How the game shows an entry's text: a HUD message at the top of the view, a level name on
// the automap's title line, a menu message or quit prompt centred on the screen, a finale text
// on its flat. Cheat sequences are never drawn.
enum class TextKind { kHudMessage, kLevelName, kMenuMessage, kFinaleText };

// The kind of entry n of the version, by its description (one data table); none for a cheat
// entry or a number outside the version's entries.
std::optional<TextKind> KindOfText(const GameVersion& version, int number);

}  // namespace model
