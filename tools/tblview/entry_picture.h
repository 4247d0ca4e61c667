#pragma once

#include <cstdint>

#include "gameview/canvas.h"
#include "gameview/game_font.h"
#include "gameview/palette.h"
#include "gameview/text_layout.h"
#include "tools/tblview/rgb_image.h"

namespace tools::tblview {

// The colours of the picture that are none of the game's: what the game would not draw
// (magenta), the box of a character the font lacks (cyan), and the space around the 320x200
// screen where a text runs past it.
inline constexpr gameview::Rgb kPastCutColour{255, 0, 255};
inline constexpr gameview::Rgb kMissingGlyphColour{0, 255, 255};
inline constexpr gameview::Rgb kOffScreenColour{48, 48, 48};

// The backgrounds of HUD messages and level names (a neutral grey) and of menu messages (a
// darkened one): the palette's colour nearest to each, so the frame stays in the palette.
std::uint8_t NeutralBackground(const gameview::Palette& palette);
std::uint8_t DarkenedBackground(const gameview::Palette& palette);

// Where a text's picture stands relative to the screen: the screen's top left corner is at
// (screenX, screenY) inside it. A text that stays on the screen gives the screen alone.
struct EntryPicture {
  RgbImage image;
  int screenX = 0;
  int screenY = 0;
};

// The size DrawEntryPicture gives a text's picture, found without drawing it.
struct PictureSize {
  int width = 0;
  int height = 0;
};
PictureSize EntryPictureSize(const gameview::LaidOutText& text, const gameview::GameFont& font);

// The text drawn over the background frame as the game draws it, in the palette's colours,
// at one pixel per game pixel; the picture reaches past the screen as far as the laid-out
// text does, so that what the game leaves out there is seen, in kPastCutColour.
EntryPicture DrawEntryPicture(const gameview::LaidOutText& text, const gameview::GameFont& font,
                              const gameview::Palette& palette, const gameview::Canvas& background);

}  // namespace tools::tblview
