#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gameview/canvas.h"
#include "gameview/game_font.h"
#include "model/entry_kinds.h"
#include "model/game_targets.h"

namespace gameview {

// What the game does with a laid-out line: draws it whole, leaves part of it out, or stops
// (an error or a crash) while drawing it.
enum class Verdict : uint8_t { kOk, kCut, kStops };

// "ok", "cut", "stops", as --list writes it.
std::string_view VerdictWord(Verdict verdict);

// One line of a text as the game lays it out: where it starts, how wide it is in game pixels
// (the whole line, as if nothing were cut), how wide it may be before the game stops drawing,
// the characters the font has no glyph for, and whether the game cuts it (draws less than all
// of it, or, for a finale text, stops the whole text in it or before it).
struct LaidOutLine {
  int number = 1;  // from 1
  int x = 0;
  int y = 0;
  int widthPx = 0;
  int limitPx = 0;
  std::vector<unsigned char> missing;  // in the order they stand, each once
  bool cut = false;
  // A glyph of it would leave the screen (a centred line wider than it, a finale line below
  // its last row): there the game stops with the error "Bad V_DrawPatch", so nothing from that
  // glyph on is drawn and the line is cut.
  bool offScreen = false;
  // The game crashes at a character of it (the finale's backquote in the ports that read past
  // the font); nothing from that character on is drawn.
  bool crashes = false;
  // kStops for offScreen or crashes, else kCut for cut, else kOk.
  Verdict verdict = Verdict::kOk;
  std::string text;                 // the line's characters, as drawn (upper-cased)
  std::size_t drawnCharacters = 0;  // how many of them the game draws
  std::size_t start = 0;            // where its first character stands in the text laid out
};

struct LaidOutText {
  model::TextKind kind{};
  std::vector<LaidOutLine> lines;
  // The game it is laid out for (one of model::kGameTargets, which outlive every text).
  const model::GameTarget* target = &model::VanillaTarget();
  bool Cut() const;
  bool Missing() const;
  bool OffScreen() const;
};

// Lays out the text as that target draws a text of this kind with this font.
LaidOutText LayOutText(const model::GameTarget& target, model::TextKind kind, std::string_view text,
                       const GameFont& font);
// The same for the DOS game.
LaidOutText LayOutText(model::TextKind kind, std::string_view text, const GameFont& font);

// Draws it into the frame as its target does, in the glyphs' own colours; what the game would
// not draw is drawn as well, marked kPastCut, and a gap for a missing glyph is marked
// kMissingGlyph.
void DrawText(const LaidOutText& text, const GameFont& font, Canvas& canvas);

}  // namespace gameview
