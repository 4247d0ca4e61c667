#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/game_targets.h"

namespace patch {

// The longest replacement a port takes in a Text block for an original of that length: room
// for the original and its terminating zero, rounded up to a multiple of 4, less the zero
// (12 gives 15, 20 gives 23, 46 gives 47). Chocolate Doom rejects the whole patch for a
// longer one.
std::size_t PortTextLimit(std::size_t originalLength);

// The longest replacement the target takes for an original of that length in a Text block
// (textBlock) or a [STRINGS] line, where slotRoom is the executable's room for it; none for
// any length. longStrings: the patch holds "*allow-long-strings*".
std::optional<std::size_t> TargetTextLimit(const model::GameTarget& target, bool textBlock,
                                           std::size_t originalLength, std::size_t slotRoom,
                                           bool longStrings);

// Why the target never shows the text of an entry, a quit message or not
// (model::IsQuitMessage), as words after the target's title ("shows a quit message of its
// own"); an empty text when it shows it.
std::string WhyNotShown(const model::GameTarget& target, bool quitMessage);

// Whether the target reads that [STRINGS] mnemonic, written in any letter case, for a text of
// the executables: the numbered quit messages QUITMSG1 to QUITMSG14 only where the target
// reads them, the others wherever it reads [STRINGS] at all.
bool ReadsMnemonic(const model::GameTarget& target, std::string_view mnemonic);

}  // namespace patch
