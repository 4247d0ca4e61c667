#include "editor/game_view_marks.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "gameview/text_layout.h"

namespace editor {
namespace {

// The drawn line that holds the character at place (or, for a line break, the line it ends).
const gameview::LaidOutLine* LineAt(const gameview::LaidOutText& laidOut, std::size_t place) {
  const gameview::LaidOutLine* found = nullptr;
  for (const gameview::LaidOutLine& line : laidOut.lines) {
    if (line.start <= place) found = &line;
  }
  return found;
}

// Whether the character at place is one the game draws as a gap for want of a glyph.
bool LacksGlyph(const gameview::LaidOutText& laidOut, const gameview::GameFont& font,
                std::size_t place) {
  const gameview::LaidOutLine* line = LineAt(laidOut, place);
  if (line == nullptr || place - line->start >= line->text.size()) return false;
  const auto c = static_cast<unsigned char>(line->text[place - line->start]);
  return c != ' ' && font.Glyph(c) == nullptr;
}

}  // namespace

screen::EditMarks GameViewMarks(const model::EntryTable& table, int number, model::TextKind kind,
                                const gameview::GameFont& font, const std::string& text,
                                int cursorOffset) {
  screen::EditMarks marks;
  const model::ComposedEdit shown = model::ComposedTextOfEdit(table, number, text);
  if (shown.places.size() != text.size() + 1) return marks;
  const gameview::LaidOutText laidOut = gameview::LayOutText(kind, shown.text, font);
  marks.warned.resize(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    marks.warned[i] = LacksGlyph(laidOut, font, shown.places[i]);
  }
  const std::size_t cursor =
      std::min(static_cast<std::size_t>(std::max(cursorOffset, 0)), text.size());
  if (const gameview::LaidOutLine* line = LineAt(laidOut, shown.places[cursor])) {
    marks.note = " " + std::to_string(line->widthPx) + "/" + std::to_string(line->limitPx) + " px ";
    marks.noteWarned = line->cut;
  }
  return marks;
}

}  // namespace editor
