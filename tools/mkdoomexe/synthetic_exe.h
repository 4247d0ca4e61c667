#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/game_version.h"

namespace tools::mkdoomexe {

// Length of the synthetic executable of a version: past its last slot and its signature.
int32_t SyntheticExeLength(const model::GameVersion& version);

// The bytes of a synthetic DOOM executable of the version: the signature at its probe offset,
// an invented text in every slot (cheat sequences in the executable's scrambled form) and
// varied filler everywhere else. The same seed gives the same bytes. Nothing in it comes from
// a real game.
std::string BuildSyntheticExe(const model::GameVersion& version, uint64_t seed);

// The version whose exeWord the argument is, in any case ("1.666", "1.9", "ultimate").
std::optional<model::GameVersion> VersionForArgument(std::string_view argument);

// "usage: mkdoomexe <1.666|1.9|ultimate> <output file> [seed]", the words those of
// kGameVersions, and a line end.
std::string UsageLine();

// The command line: mkdoomexe <version word> <output file> [seed]. Returns the exit status.
int RunMkdoomexe(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tools::mkdoomexe
