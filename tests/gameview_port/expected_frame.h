#pragma once

#include <string_view>

#include "gameview/game_font.h"
#include "gameview/text_layout.h"
#include "model/entry_kinds.h"
#include "model/game_targets.h"

namespace gameview_port {

// The text as the gameview layer lays it out for the target: what the port's frame is
// compared with.
inline gameview::LaidOutText LayOutFor(const model::GameTarget& target, model::TextKind kind,
                                       std::string_view text, const gameview::GameFont& font) {
  return gameview::LayOutText(target, kind, text, font);
}

}  // namespace gameview_port
