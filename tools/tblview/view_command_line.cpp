/*
 * Turns the argument words into one ViewCommandLine, or into a one-line problem for the usage
 * error. A single walk collects the options and their values, the checks on the whole command
 * follow it, and the first problem found ends the parse. The result counts as a usage error until
 * the last lines mark it as kView, so an early return can't pass for a valid command.
 */
#include "tools/tblview/view_command_line.h"

#include <algorithm>
#include <charconv>

#include "program_frame/command_words.h"

namespace tools::tblview {
namespace {

ViewCommandLine Problem(std::string problem) {
  // The command keeps its default, kUsageError, so the problem text is all there is to set.
  ViewCommandLine line;
  line.problem = std::move(problem);
  return line;
}

// An entry number as written: decimal digits only, no sign, no spaces.
bool EntryNumberOf(const std::string& word, int& number) {
  // Six digits at most, so the largest number is 999999 and always fits an int.
  if (word.empty() || word.size() > 6) return false;
  const char* end = word.data() + word.size();
  const auto [at, error] = std::from_chars(word.data(), end, number);
  // from_chars stops at the first character it can't use, so "12x" fails on at == end; it would
  // accept "-5", which the sign test turns away.
  return error == std::errc() && at == end && word[0] != '-' && word[0] != '+';
}

}  // namespace

ViewCommandLine ParseViewCommandLine(const std::vector<std::string>& words) {
  ViewCommandLine line;
  bool baseGiven = false;
  bool outputGiven = false;
  bool charmapGiven = false;
  program_frame::CommandWords walk(words, 0);
  std::string word;
  while (walk.NextOption(word)) {
    // Takes no value, so it is settled before TakeValue could use up the next word.
    if (word == "--list") {
      line.list = true;
      continue;
    }
    // A new option belongs both here and in the chain below, whose last branch takes whatever is
    // left as --entry.
    if (word != "--wad" && word != "--base" && word != "--entry" && word != "-o" &&
        word != "--port" && word != "--charmap") {
      return Problem("unknown option " + word);
    }
    std::string value;
    if (!walk.TakeValue(value) || value.empty()) {
      return Problem(word + (word == "--entry"     ? " needs an entry number"
                             : word == "--port"    ? " needs a target's name"
                             : word == "--charmap" ? " needs a map's name or a mapping file"
                                                   : " needs a file name"));
    }
    if (word == "--wad") {
      line.wads.push_back(value);
    } else if (word == "--base") {
      if (baseGiven) return Problem("--base is given twice");
      line.base = value;
      baseGiven = true;
    } else if (word == "--port") {
      line.targetsNamed = true;
      if (!model::AddNamedTargets(value, line.targets)) {
        return Problem("--port " + value + ": no such target; the targets are " +
                       std::string(model::GameTargetNames()) + ", and all for every one");
      }
    } else if (word == "--charmap") {
      if (charmapGiven) return Problem("--charmap is given twice");
      line.charmap = value;
      charmapGiven = true;
    } else if (word == "-o") {
      if (outputGiven) return Problem("-o is given twice");
      line.output = value;
      outputGiven = true;
    } else {
      int number = 0;
      if (!EntryNumberOf(value, number)) return Problem("--entry " + value + ": no entry number");
      line.entries.push_back(number);
    }
  }
  const std::vector<std::string>& names = walk.Names();
  if (names.size() != 1) return Problem("tblview takes one SOURCE file name");
  if (line.wads.empty()) return Problem("no --wad given: the font comes from the game's WAD");
  if (!line.list && !outputGiven) return Problem("neither --list nor -o given: nothing to write");
  // targetsNamed stays false here, which keeps the target's name off the problem lines.
  if (line.targets.empty()) line.targets.push_back(&model::VanillaTarget());
  line.source = names[0];
  line.command = ViewCommand::kView;
  return line;
}

}  // namespace tools::tblview
