#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/entry_table.h"
#include "model/game_version.h"

namespace model {

// How the game shows an entry's text: a HUD message at the top of the view, a level name on
// the automap's title line, a menu message or quit prompt centred on the screen, a finale text
// on its flat. Cheat sequences are never drawn.
enum class TextKind { kHudMessage, kLevelName, kMenuMessage, kFinaleText };

// The kind of entry n of the version, by its description (one data table); none for a cheat
// entry or a number outside the version's entries.
std::optional<TextKind> KindOfText(const GameVersion& version, int number);

// Whether entry n of the version is one of the quit messages the quit prompt shows (its
// "%s"), which some ports replace with messages of their own.
bool IsQuitMessage(const GameVersion& version, int number);

// The flat a finale text is drawn on (its lump name, "FLOOR4_8"), or an empty text for an
// entry that is no finale text.
std::string_view FinaleFlat(const GameVersion& version, int number);

// What the game draws for entry n of the table: its visible text, except where the game
// builds the drawn text from more than one entry. A quit message is shown inside the quit
// prompt (its "%s"), and so is the quit prompt itself (with the first DOOM quit message); the
// automap's marked spot name is shown inside its display format ("%s %d", the first mark,
// number 0), and so is that format. An empty text for a number outside the table's entries;
// the visible text alone for a table of no known version.
std::string ComposedText(const EntryTable& table, int number);

// What the game would draw for entry n if its visible text were visibleText (a text being
// edited, not yet stored), and where each of that text's characters stands in it: places[i]
// for character i and places[size] for the text's end, so that a cursor can be followed into
// the drawn text. No places when the game would not show the text at all (a format without
// its "%s").
struct ComposedEdit {
  std::string text;
  std::vector<std::size_t> places;
};
ComposedEdit ComposedTextOfEdit(const EntryTable& table, int number, std::string_view visibleText);

}  // namespace model
