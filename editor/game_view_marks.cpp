#include "editor/game_view_marks.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameview/text_layout.h"

namespace editor {
namespace {

// A text as a target lays it out, and the target's verdict on each of its lines: "ok", "cut"
// (part of it is not drawn) or "stops" (the game stops or crashes drawing it). The one place
// that asks the game view for a layout.
struct TargetLayout {
  gameview::LaidOutText laidOut;
  std::vector<std::string_view> verdicts;  // by line
};

TargetLayout LayOutFor(const model::GameTarget& target, model::TextKind kind, std::string_view text,
                       const gameview::GameFont& font) {
  TargetLayout layout{gameview::LayOutText(target, kind, text, font), {}};
  for (const gameview::LaidOutLine& line : layout.laidOut.lines) {
    layout.verdicts.push_back(gameview::VerdictWord(line.verdict));
  }
  return layout;
}

// The number of the drawn line that holds the character at place (or, for a line break, the
// line it ends); none before the first.
std::optional<std::size_t> LineAt(const gameview::LaidOutText& laidOut, std::size_t place) {
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < laidOut.lines.size(); ++i) {
    if (laidOut.lines[i].start <= place) found = i;
  }
  return found;
}

// Whether the character at place is one the game draws as a gap for want of a glyph.
bool LacksGlyph(const gameview::LaidOutText& laidOut, const gameview::GameFont& font,
                std::size_t place) {
  const std::optional<std::size_t> number = LineAt(laidOut, place);
  if (!number) return false;
  const gameview::LaidOutLine& line = laidOut.lines[*number];
  if (place - line.start >= line.text.size()) return false;
  const auto c = static_cast<unsigned char>(line.text[place - line.start]);
  return c != ' ' && font.Glyph(c) == nullptr;
}

}  // namespace

screen::EditMarks GameViewMarks(const model::EntryTable& table, int number, model::TextKind kind,
                                const model::GameTarget& target, const gameview::GameFont& font,
                                const std::string& text, int cursorOffset) {
  screen::EditMarks marks;
  const model::ComposedEdit shown = model::ComposedTextOfEdit(table, number, text);
  if (shown.places.size() != text.size() + 1) return marks;
  const TargetLayout layout = LayOutFor(target, kind, shown.text, font);
  marks.warned.resize(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    marks.warned[i] = LacksGlyph(layout.laidOut, font, shown.places[i]);
  }
  const std::size_t cursor =
      std::min(static_cast<std::size_t>(std::max(cursorOffset, 0)), text.size());
  if (const std::optional<std::size_t> at = LineAt(layout.laidOut, shown.places[cursor])) {
    const gameview::LaidOutLine& line = layout.laidOut.lines[*at];
    const std::string_view verdict = layout.verdicts[*at];
    const bool whole = verdict == "ok";
    marks.endNote.text = " " + std::string(target.name) + " " + std::to_string(line.widthPx) + "/" +
                         std::to_string(line.limitPx) + " px " +
                         (whole ? "" : std::string(verdict) + " ");
    marks.endNote.warned = !whole;
  }
  return marks;
}

}  // namespace editor
