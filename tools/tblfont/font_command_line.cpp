/*
 * Turns the argument words into one request, or into one line saying what is wrong. The verb is
 * settled first because it decides which options are allowed; the walk over the options then fills
 * the request, and the checks on names and required options follow once everything has been read.
 * The first fault found ends the parse, so the user is told one problem at a time.
 */
#include "tools/tblfont/font_command_line.h"

#include "program_frame/command_words.h"

namespace tools::tblfont {
namespace {

// Leaves command at its default, kUsageError, which is what makes the returned line a refusal.
FontCommandLine Problem(std::string problem) {
  FontCommandLine line;
  line.problem = std::move(problem);
  return line;
}

}  // namespace

FontCommandLine ParseFontCommandLine(const std::vector<std::string>& words) {
  if (words.empty()) return Problem("no command given: export, import or needs");
  FontCommandLine line;
  const std::string& verb = words[0];
  FontCommand command = FontCommand::kUsageError;
  if (verb == "export") {
    command = FontCommand::kExport;
  } else if (verb == "import") {
    command = FontCommand::kImport;
  } else if (verb == "needs") {
    command = FontCommand::kNeeds;
  } else {
    return Problem("unknown command " + verb + ": export, import or needs");
  }
  bool outputGiven = false;
  bool charmapGiven = false;
  program_frame::CommandWords walk(words, 1);
  std::string word;
  while (walk.NextOption(word)) {
    const bool takesCharmap = command != FontCommand::kImport;
    const bool takesOutput = command != FontCommand::kNeeds;
    // With needs, -o ends in this refusal; with import, --charmap does.
    if (word != "--wad" && !(word == "-o" && takesOutput) &&
        !(word == "--charmap" && takesCharmap)) {
      return Problem(verb + " takes no option " + word);
    }
    std::string value;
    // An empty value is refused too, since MapOf takes an empty charmap to mean that none was
    // given.
    if (!walk.TakeValue(value) || value.empty()) {
      return Problem(word + (word == "--charmap" ? " needs a map's name or a mapping file"
                                                 : " needs a file name"));
    }
    if (word == "--wad") {
      line.wads.push_back(value);
    } else if (word == "-o") {
      if (outputGiven) return Problem("-o is given twice");
      line.output = value;
      outputGiven = true;
    } else {
      if (charmapGiven) return Problem("--charmap is given twice");
      line.charmap = value;
      charmapGiven = true;
    }
  }
  const std::vector<std::string>& names = walk.Names();
  if (command == FontCommand::kExport) {
    if (!names.empty()) return Problem("export takes no file name but those of its options");
  } else if (names.size() != 1) {
    return Problem(command == FontCommand::kImport ? "import takes one SHEET.png file name"
                                                   : "needs takes one CATALOG or TABLE file name");
  } else {
    line.source = names[0];
  }
  if (line.wads.empty()) {
    return Problem("no --wad given: the font and the palette come from the game's WAD");
  }
  if (command != FontCommand::kNeeds && !outputGiven) {
    return Problem(verb + " needs -o and the file to write");
  }
  // Set last, so a line that carries a real command has passed each check above.
  line.command = command;
  return line;
}

}  // namespace tools::tblfont
