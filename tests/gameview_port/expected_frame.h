#pragma once

#include <string_view>

#include "gameview/game_font.h"
#include "gameview/text_layout.h"
#include "model/entry_kinds.h"
#include "model/game_targets.h"

namespace gameview_port {

// The gameview layer lays a text out for one game target where it can
// (gameview::LayOutText(target, kind, text, font)); until it can, every target is laid out as
// the DOS executable lays it out. The switch is made by the build: whichever the layer has.
template <typename Target>
inline constexpr bool kLaysOutPerTarget = requires(const Target& target, model::TextKind kind,
                                                   std::string_view text,
                                                   const gameview::GameFont& font) {
  gameview::LayOutText(target, kind, text, font);
};

// The text as the gameview layer lays it out for the target: what the port's frame is
// compared with.
template <typename Target>
gameview::LaidOutText LayOutFor(const Target& target, model::TextKind kind, std::string_view text,
                                const gameview::GameFont& font) {
  if constexpr (kLaysOutPerTarget<Target>) {
    return gameview::LayOutText(target, kind, text, font);
  } else {
    return gameview::LayOutText(kind, text, font);
  }
}

}  // namespace gameview_port
