#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gameview/game_font.h"
#include "gameview/text_layout.h"
#include "png_frame.h"

namespace gameview_port {

// A pixel of the text's box where the port's frame is not what our drawing says.
struct Mismatch {
  int x = 0;
  int y = 0;
  std::uint32_t ours = 0;
  std::uint32_t port = 0;
};

struct TextAreaComparison {
  // The box compared, right and bottom exclusive: every line's place (its start, its whole
  // width, the font's height) and every pixel our drawing covers, within the frame.
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int glyphPixels = 0;  // the pixels of the box the game draws a glyph on, by our drawing
  std::vector<Mismatch> mismatches;

  // The mismatches, the first of them by place and value, for a failure's message.
  std::string Report() const;
};

// The text's box in the port's frame against our drawing of it: a pixel the game draws a glyph
// on (our drawing puts one there, unmarked) must be that glyph's colour; every other pixel
// of the box, past the cut and in a missing glyph's gap too, must be the port's background
// there, as the frame before the text showed it. `colour` turns a palette index into a
// frame's value (the index itself for the screenshot, the displayed colour for the display).
// A glyph's pixel may differ from that value by up to `tolerance` in each of the three
// channels (a port whose window shows the palette through a table of its own); the
// background's must be the same.
TextAreaComparison CompareTextArea(const gameview::LaidOutText& text,
                                   const gameview::GameFont& font, const Frame& background,
                                   const Frame& port,
                                   const std::function<std::uint32_t(std::uint8_t)>& colour,
                                   int tolerance = 0);

}  // namespace gameview_port
