#pragma once

#include <string>
#include <vector>

#include "model/game_targets.h"

namespace tools::tbldeh {

enum class DehCommand { kExport, kImport, kApply, kCharmap, kUsageError };

// What tbldeh was asked to do.
struct DehCommandLine {
  DehCommand command = DehCommand::kUsageError;
  std::string first;              // SOURCE for export, PATCH for import and apply, NAME for charmap
  std::string second;             // BASE.EXE, or DOOM.EXE for apply
  std::string output;             // -o; empty when not given
  bool bex = false;               // --bex
  std::vector<std::string> wads;  // --wad, in the order given (export only)
  bool pot = false;               // --pot: export a catalog template
  bool po = false;                // --po: export a catalog of translations
  std::string charmap;            // --charmap NAME|FILE; empty when not given
  // --port NAME (all for every target): export writes the patch for the one target named, and
  // import and apply name what they took that the targets do not read. None when not given.
  std::vector<const model::GameTarget*> ports;
  bool longStrings = false;  // --long: export writes *allow-long-strings* for the target
  std::string problem;       // for kUsageError: what is wrong, as one line
};

// The command word comes first ("charmap NAME [-o FILE]" takes nothing else); -o NAME, --bex, --wad
// NAME, --pot, --po, --charmap NAME,
// --port NAME and --long may stand anywhere after it, and "--" makes every later word a name.
// (--help and --version are the program frame's: it answers them before these words are parsed.)
DehCommandLine ParseDehCommandLine(const std::vector<std::string>& words);

}  // namespace tools::tbldeh
