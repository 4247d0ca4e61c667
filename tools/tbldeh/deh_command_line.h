#pragma once

#include <string>
#include <vector>

namespace tools::tbldeh {

enum class DehCommand { kExport, kImport, kApply, kUsageError };

// What tbldeh was asked to do.
struct DehCommandLine {
  DehCommand command = DehCommand::kUsageError;
  std::string first;              // SOURCE for export, PATCH for import and apply
  std::string second;             // BASE.EXE, or DOOM.EXE for apply
  std::string output;             // -o; empty when not given
  bool bex = false;               // --bex
  std::vector<std::string> wads;  // --wad, in the order given (export only)
  bool pot = false;               // --pot: export a catalog template
  bool po = false;                // --po: export a catalog of translations
  std::string charmap;            // --charmap NAME|FILE; empty when not given
  std::string problem;            // for kUsageError: what is wrong, as one line
};

// The command word comes first; -o NAME, --bex, --wad NAME, --pot, --po and --charmap NAME may
// stand anywhere after it, and "--" makes every later word a name. (--help and --version are
// the program frame's: it answers them before these words are parsed.)
DehCommandLine ParseDehCommandLine(const std::vector<std::string>& words);

}  // namespace tools::tbldeh
