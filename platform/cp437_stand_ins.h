#pragma once

#include <cstdint>

namespace platform {

// What to show for a byte on a terminal that cannot show its glyph: a line-drawing character
// (the VT100 alternate character set letter, e.g. 'l' for the top-left corner) where one comes
// close, else 0; and always a printable ASCII character.
struct GlyphStandIn {
  char lineDrawing;
  char ascii;
};
GlyphStandIn Cp437StandIn(std::uint8_t byte);

}  // namespace platform
