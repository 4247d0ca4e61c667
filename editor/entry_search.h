#pragma once

#include <optional>
#include <string>

#include "model/entry_table.h"
#include "platform/character_map.h"

namespace editor {

// The first entry after entry `after`, going on from entry 0 past the last one and ending with
// `after` itself, whose description or visible text holds query, ignoring case. The visible
// text reads as the map shows it: bytes 32 to 126 as the map's characters (a byte the map has
// no character for matches nothing), a line break as a blank, other bytes as nothing one can
// type. Messages and cheats are searched; the paste buffer, a copy and not an entry of the
// game, is not. None for an empty query or when no entry holds it.
std::optional<int> FindEntry(const model::EntryTable& table, const platform::CharacterMap& map,
                             const std::u32string& query, int after);

}  // namespace editor
