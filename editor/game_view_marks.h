#pragma once

#include <string>

#include "gameview/game_font.h"
#include "model/entry_kinds.h"
#include "model/entry_table.h"
#include "screen/dialogs.h"

namespace editor {

// The entry editor's marks of a text being edited into entry number, measured in a WAD's font
// as the game draws a text of its kind: the width in game pixels of the drawn line the cursor
// stands in and how wide it may be (" 212/320 px "), warned once the game cuts that line, and
// the characters the font has no glyph for, warned. No note while the game draws no line, no
// marks at all where it would not show the text.
screen::EditMarks GameViewMarks(const model::EntryTable& table, int number, model::TextKind kind,
                                const gameview::GameFont& font, const std::string& text,
                                int cursorOffset);

}  // namespace editor
