#pragma once

#include <vector>

#include "gameview/game_font.h"
#include "gameview/palette.h"
#include "tools/tblview/chosen_entries.h"
#include "tools/tblview/entry_picture.h"
#include "tools/tblview/rgb_image.h"

namespace tools::tblview {

// Every game pixel is this many pixels wide and high in the sheet.
inline constexpr int kSheetScale = 2;
// Entries stand in rows of this many, in their order.
inline constexpr int kSheetColumns = 4;
// Between the entries and around them, in game pixels.
inline constexpr int kSheetGap = 4;
inline constexpr gameview::Rgb kSheetColour{16, 16, 16};

// The sheet of the entries' pictures (pictures[i] is entries[i]'s): each under a title line
// of its number and description, written in the game's font itself (upper-cased, as the game
// writes, and cut at 320 pixels as a HUD line is), all scaled up by kSheetScale.
RgbImage BuildSheet(const std::vector<ChosenEntry>& entries,
                    const std::vector<EntryPicture>& pictures, const gameview::GameFont& font,
                    const gameview::Palette& palette);

}  // namespace tools::tblview
