/*
 * Turns a short text into pixel positions using a built-in table of character shapes. DrawLabel
 * looks up each character with GlyphOf and passes the set pixels to the caller's callback, so the
 * code here never touches a picture itself.
 */
#include "tools/tblfont/label_font.h"

#include <array>

namespace tools::tblfont {
namespace {

struct LabelGlyph {
  char character;
  // Each row's pixels as three characters, '#' set.
  std::array<std::string_view, kLabelGlyphHeight> rows;
};

// DrawLabel indexes each row up to kLabelGlyphWidth without checking its length, so every string
// needs three characters.
constexpr std::array<LabelGlyph, 15> kLabelGlyphs = {{
    {'C', {".##", "#..", "#..", "#..", ".##"}},
    {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'N', {"#.#", "###", "###", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'0', {"###", "#.#", "#.#", "#.#", "###"}},
    {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}},
    {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}},
    {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}},
    {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}},
    {'9', {"###", "#.#", "###", "..#", "##."}},
}};

const LabelGlyph* GlyphOf(char c) {
  for (const LabelGlyph& glyph : kLabelGlyphs) {
    if (glyph.character == c) return &glyph;
  }
  return nullptr;
}

}  // namespace

void DrawLabel(std::string_view text, const std::function<void(int x, int y)>& plot) {
  int left = 0;
  for (const char c : text) {
    if (const LabelGlyph* glyph = GlyphOf(c)) {
      for (int y = 0; y < kLabelGlyphHeight; ++y) {
        for (int x = 0; x < kLabelGlyphWidth; ++x) {
          if (glyph->rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#') {
            plot(left + x, y);
          }
        }
      }
    }
    // Advancing even when no glyph was found keeps later characters in place: the eighth starts at
    // x = 28 and its last column is x = 30.
    left += kLabelAdvance;
  }
}

}  // namespace tools::tblfont
