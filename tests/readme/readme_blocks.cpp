/*
 * Turns the marked examples of a README into one bash script. The text is read in a single pass
 * that is either outside a block, waiting for the fence after a marker, or inside a block. Line
 * numbers travel with the commands into the script, so a failure can name its source. Faults are
 * only collected, so a caller has to check them before running the script.
 */
#include "readme_blocks.h"

#include <sstream>

namespace readme_test {
namespace {

bool IsOpeningShellFence(const std::string& line) {
  return line == "```sh" || line == "```bash";
}

}  // namespace

ReadmeBlocks MarkedBlocksOf(const std::string& readme) {
  ReadmeBlocks found;
  std::istringstream in(readme);
  std::string line;
  int lineNumber = 0;
  int markerLine = 0;  // the marker's line while its fence is awaited
  MarkedBlock* open = nullptr;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (open != nullptr) {
      if (line == "```") {
        open = nullptr;
      } else {
        // Inside a block even a marker line is taken as a command.
        open->lines.push_back({lineNumber, line});
      }
      continue;
    }
    if (markerLine != 0) {
      if (IsOpeningShellFence(line)) {
        found.blocks.push_back({lineNumber, {}});
        // The pointer stays valid because no block is added until this one closes.
        open = &found.blocks.back();
      } else {
        found.faults.push_back("line " + std::to_string(markerLine) +
                               ": the marker is not followed by a ```sh fence");
      }
      // Cleared before the test below, so a second marker directly after the first is reported for
      // the first and still starts its own wait.
      markerLine = 0;
    }
    if (line == kRunMarker) markerLine = lineNumber;
  }
  if (markerLine != 0) {
    found.faults.push_back("line " + std::to_string(markerLine) + ": the marker ends the file");
  }
  if (open != nullptr) {
    found.faults.push_back("line " + std::to_string(open->fenceLine) +
                           ": the marked block never closes");
  }
  return found;
}

std::string ScriptOf(const std::vector<MarkedBlock>& blocks) {
  // pipefail makes "false | cat" count as failed, and -E carries the trap into functions and
  // subshells.
  std::string script =
      "set -eE -o pipefail\n"
      "trap 'echo \"README.md line $readme_line failed with status $?: $BASH_COMMAND\" >&2' ERR\n";
  for (const MarkedBlock& block : blocks) {
    bool continued = false;  // the line before ended in a backslash
    for (const CommandLine& command : block.lines) {
      // An assignment after a backslash would be joined to the command, so a continued command
      // keeps its first line's number.
      if (!continued) script += "readme_line=" + std::to_string(command.lineNumber) + "\n";
      script += command.text + "\n";
      continued = !command.text.empty() && command.text.back() == '\\';
    }
  }
  return script;
}

}  // namespace readme_test
