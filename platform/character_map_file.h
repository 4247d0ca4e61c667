#pragma once

#include <optional>
#include <string>

#include "model/character_map.h"

namespace platform {

// The map the user named: a built-in map by its name, else the mapping file of that name. On a
// fault, none, and error holds the whole message (a file that cannot be read or is too large,
// a fault of the file with its line).
std::optional<model::CharacterMap> CharacterMapNamed(const std::string& nameOrFile,
                                                     std::string& error);

// The map of a name or file for a program's command line: the built-in map's own object, or a
// file's map kept for the rest of the run. None on a fault, as CharacterMapNamed.
const model::CharacterMap* KeptCharacterMap(const std::string& nameOrFile, std::string& error);

}  // namespace platform
