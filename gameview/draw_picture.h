#pragma once

#include <array>
#include <cstdint>

#include "gameview/canvas.h"
#include "gameview/flat.h"
#include "gameview/picture.h"

namespace gameview {

// Draws the picture with its top left corner at (x, y) less its offsets, as the game's
// V_DrawPatch does; what falls outside the frame is left out (the game would have stopped).
// Every pixel drawn takes the mark; transparent ones leave the frame as it was. With a colour
// translation each index is drawn as the translation's entry for it (the ports' V_DrawNumPatch
// with a colour range).
void DrawPicture(Canvas& canvas, int x, int y, const Picture& picture,
                 Canvas::Mark mark = Canvas::Mark::kNone,
                 const std::array<std::uint8_t, 256>* translation = nullptr);

// Covers the whole frame with the flat, repeated from the top left corner, as a finale erases
// the screen before its text; no pixel stays marked.
void TileFlat(Canvas& canvas, const Flat& flat);

}  // namespace gameview
