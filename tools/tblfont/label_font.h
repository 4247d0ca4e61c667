#pragma once

#include <functional>
#include <string_view>

namespace tools::tblfont {

// The tiny pixel font a sheet's cells are labelled in: 3 by 5 pixels a character, one pixel
// apart, just the letters and digits of the font's lump names.
inline constexpr int kLabelGlyphWidth = 3;
inline constexpr int kLabelGlyphHeight = 5;
inline constexpr int kLabelAdvance = kLabelGlyphWidth + 1;

// The width in pixels of a label of that many characters.
constexpr int LabelWidth(int characters) {
  return characters > 0 ? characters * kLabelAdvance - 1 : 0;
}

// Calls plot(x, y) for every pixel of the label, from its top-left; a character the font does
// not hold is left blank.
void DrawLabel(std::string_view text, const std::function<void(int x, int y)>& plot);

}  // namespace tools::tblfont
