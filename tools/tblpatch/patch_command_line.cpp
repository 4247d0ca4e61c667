/*
 * Sorts the argument words into two names and option letters in one pass.
 */
#include "tools/tblpatch/patch_command_line.h"

namespace tools {
namespace {

bool IsOptionWord(const std::string& word) {
  return (!word.empty() && word[0] == '-') || word == "/q" || word == "/Q" || word == "/?";
}

void ApplyOptionWord(const std::string& word, PatchCommandLine& line) {
  if (word == "-h" || word == "--help") line.help = true;
  // Scans the whole word, so "-q?" sets both flags and "--quiet" sets quiet by its q.
  for (const char letter : word) {
    if (letter == 'q' || letter == 'Q') line.quiet = true;
    if (letter == '?') line.help = true;
  }
}

}  // namespace

PatchCommandLine ParsePatchCommandLine(const std::vector<std::string>& words) {
  PatchCommandLine line;
  int namesTaken = 0;
  for (const std::string& word : words) {
    // After two names even a bare word is options: in "a.etf doom.exe q" the q sets quiet.
    if (IsOptionWord(word) || namesTaken == 2) {
      ApplyOptionWord(word, line);
    } else if (namesTaken++ == 0) {
      line.tableFileName = word;
    } else {
      line.exeName = word;
    }
  }
  return line;
}

}  // namespace tools
