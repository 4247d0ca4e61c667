#pragma once

#include <optional>
#include <string>

#include "model/character_map.h"
#include "model/entry_table.h"

namespace editor {

// The first entry after entry `after`, going on from entry 0 past the last one and ending with
// `after` itself, whose description or visible text holds query, ignoring case. The visible
// text reads as a catalog carries it (model::MappedBytes): every byte as the map's character
// for it, high bytes and control codes too (a byte the map has no character for matches
// nothing), a format's directives as themselves, a line break as a blank. Messages and cheats
// are searched; the paste buffer, a copy and not an entry of the game, is not. None for an
// empty query or when no entry holds it.
std::optional<int> FindEntry(const model::EntryTable& table, const model::CharacterMap& map,
                             const std::u32string& query, int after);

}  // namespace editor
