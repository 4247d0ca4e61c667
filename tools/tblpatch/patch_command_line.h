#pragma once

#include <string>
#include <vector>

namespace tools {

// What TBLPATCH was asked to do.
struct PatchCommandLine {
  std::string tableFileName;
  std::string exeName;
  bool quiet = false;  // no busy boxes and no palette change
  bool help = false;   // show the help box only
};

// Reads the argument words. The first word that is not an option word names the table file,
// the second the executable, and every further word is an option word. Words that begin
// with "-", and the words /q, /Q and /?, are option words wherever they stand. In an option
// word q or Q sets quiet and ? sets help; -h and --help set help too. Names are kept exactly
// as given, so paths with directories work.
PatchCommandLine ParsePatchCommandLine(const std::vector<std::string>& words);

}  // namespace tools
