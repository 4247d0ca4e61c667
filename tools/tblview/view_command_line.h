#pragma once

#include <string>
#include <vector>

namespace tools::tblview {

enum class ViewCommand { kView, kHelp, kVersion, kUsageError };

// What tblview was asked to do.
struct ViewCommandLine {
  ViewCommand command = ViewCommand::kUsageError;
  std::string source;
  std::vector<std::string> wads;  // in the order given: the IWAD first
  std::string base;               // --base; empty when not given
  std::vector<int> entries;       // --entry, in the order given; none: every entry
  std::string output;             // -o; empty when not given
  bool list = false;              // --list
  std::string problem;            // for kUsageError: what is wrong, as one line
};

// Options may stand anywhere, and "--" makes every later word a name. --help or -h anywhere
// asks for the help, --version anywhere (before "--") for the version line.
ViewCommandLine ParseViewCommandLine(const std::vector<std::string>& words);

}  // namespace tools::tblview
