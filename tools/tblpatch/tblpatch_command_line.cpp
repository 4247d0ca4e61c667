#include "tools/tblpatch/tblpatch_command_line.h"

#include <array>
#include <string_view>

namespace tools::tblpatch {
namespace {

constexpr std::array<std::string_view, 3> kQuietWords = {"/q", "/Q", "-q"};
constexpr std::array<std::string_view, 4> kHelpWords = {"/?", "-h", "-?", "--help"};
constexpr std::string_view kVersionWord = "--version";
constexpr std::string_view kEndOfOptions = "--";

bool OneOf(const std::string& word, std::span<const std::string_view> words) {
  for (const std::string_view known : words) {
    if (word == known) return true;
  }
  return false;
}

// Applies an option word; false for every other word, which is then a name.
bool ApplyOptionWord(const std::string& word, PatchCommandLine& line) {
  if (OneOf(word, kQuietWords)) {
    line.quiet = true;
  } else if (OneOf(word, kHelpWords)) {
    line.help = true;
  } else if (word == kVersionWord) {
    line.version = true;
  } else {
    return false;
  }
  return true;
}

}  // namespace

PatchCommandLine ParsePatchCommandLine(const std::vector<std::string>& words) {
  PatchCommandLine line;
  bool optionsEnded = false;
  int namesTaken = 0;
  for (const std::string& word : words) {
    if (!optionsEnded && word == kEndOfOptions) {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && ApplyOptionWord(word, line)) continue;
    // The word after the two names is still read as options when it is a bare q, as the
    // third word of the DOS command line was.
    if (namesTaken == 2 && !optionsEnded && (word == "q" || word == "Q")) line.quiet = true;
    if (namesTaken == 0) line.tableFileName = word;
    if (namesTaken == 1) line.exeName = word;
    ++namesTaken;
  }
  return line;
}

}  // namespace tools::tblpatch
