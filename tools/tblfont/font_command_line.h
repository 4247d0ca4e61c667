#pragma once

#include <string>
#include <vector>

namespace tools::tblfont {

enum class FontCommand { kExport, kImport, kNeeds, kUsageError };

// What tblfont was asked to do.
struct FontCommandLine {
  FontCommand command = FontCommand::kUsageError;
  std::string source;             // import's sheet, needs' catalog or table
  std::vector<std::string> wads;  // in the order given: the IWAD first
  std::string output;             // -o
  std::string charmap;            // --charmap NAME|FILE; empty when not given
  std::string problem;            // for kUsageError: what is wrong, as one line
};

// The verb first, then its words; options may stand anywhere after it, and "--" makes every
// later word a name. (--help and --version are the program frame's.)
FontCommandLine ParseFontCommandLine(const std::vector<std::string>& words);

}  // namespace tools::tblfont
