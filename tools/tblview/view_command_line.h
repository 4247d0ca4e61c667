#pragma once

#include <string>
#include <vector>

#include "model/game_targets.h"

namespace tools::tblview {

enum class ViewCommand { kView, kUsageError };

// What tblview was asked to do.
struct ViewCommandLine {
  ViewCommand command = ViewCommand::kUsageError;
  std::string source;
  std::vector<std::string> wads;  // in the order given: the IWAD first
  std::string base;               // --base; empty when not given
  std::vector<int> entries;       // --entry, in the order given; none: every entry
  std::string output;             // -o; empty when not given
  std::string charmap;            // --charmap NAME|FILE; empty when not given
  bool list = false;              // --list
  // --port, in the order given, each once ("all" gives every target); the DOS game alone
  // when none is named.
  std::vector<const model::GameTarget*> targets;
  bool targetsNamed = false;
  std::string problem;  // for kUsageError: what is wrong, as one line
};

// Options may stand anywhere, and "--" makes every later word a name. (--help and --version
// are the program frame's: it answers them before these words are parsed.)
ViewCommandLine ParseViewCommandLine(const std::vector<std::string>& words);

}  // namespace tools::tblview
