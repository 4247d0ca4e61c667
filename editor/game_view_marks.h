#pragma once

#include <string>

#include "gameview/game_font.h"
#include "model/entry_kinds.h"
#include "model/entry_table.h"
#include "model/game_targets.h"
#include "screen/dialogs.h"

namespace editor {

// The entry editor's marks of a text being edited into entry number, measured in a WAD's font
// as the target draws a text of its kind: the characters the font has no glyph for, warned,
// and the end note: the target, the width in game pixels of the drawn line the cursor stands
// in and how wide it may be, and what becomes of the line where it is not drawn whole
// (" crispy 212/320 px ", " vanilla 376/320 px stops "), warned then. No note while the game
// draws no line, no marks at all where it would not show the text.
screen::EditMarks GameViewMarks(const model::EntryTable& table, int number, model::TextKind kind,
                                const model::GameTarget& target, const gameview::GameFont& font,
                                const std::string& text, int cursorOffset);

}  // namespace editor
