#pragma once

#include <span>
#include <string>
#include <vector>

namespace tools::tblpatch {

// What TBLPATCH was asked to do.
struct PatchCommandLine {
  std::string tableFileName;
  std::string exeName;
  bool quiet = false;    // no busy boxes and no palette change
  bool help = false;     // show the help box only
  bool version = false;  // print the version line only
};

// Reads the argument words. The option words, wherever they stand, are /q, /Q and -q (quiet),
// /?, -h, -? and --help (help) and --version; every other word is a name, whatever it begins
// with: the first names the table file, the second the executable. Of the words after the two
// names only the first is read, and only a bare q or Q, which sets quiet; the rest are left
// over. The word "--" ends the options: every later word is a name. Names are kept exactly as
// given, so paths with directories work.
PatchCommandLine ParsePatchCommandLine(const std::vector<std::string>& words);

}  // namespace tools::tblpatch
