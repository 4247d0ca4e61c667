#pragma once

#include <string>
#include <vector>

namespace readme_test {

// The line that marks the next fenced block of the README as one tests/readme runs.
inline constexpr const char* kRunMarker = "<!-- runs in tests/readme -->";

// A marked block: its commands, each with its line number in the README.
struct CommandLine {
  int lineNumber;
  std::string text;
};
struct MarkedBlock {
  int fenceLine;  // the line of its opening fence
  std::vector<CommandLine> lines;
};

struct ReadmeBlocks {
  std::vector<MarkedBlock> blocks;
  // A marker that no ```sh fence follows at once, or a block that never closes: each named
  // with its line, so that a marked example cannot be skipped unseen.
  std::vector<std::string> faults;
};

// The marked blocks of a README's text, in the order written.
ReadmeBlocks MarkedBlocksOf(const std::string& readme);

// One bash script of the blocks in order, in one shell: it stops at the first command that
// fails and names that command's README line on standard error.
std::string ScriptOf(const std::vector<MarkedBlock>& blocks);

}  // namespace readme_test
