#include "tools/tbldeh/deh_command_line.h"

namespace tools::tbldeh {
namespace {

DehCommandLine Problem(std::string problem) {
  DehCommandLine line;
  line.problem = std::move(problem);
  return line;
}

bool CommandFor(const std::string& word, DehCommand& command) {
  if (word == "export")
    command = DehCommand::kExport;
  else if (word == "import")
    command = DehCommand::kImport;
  else if (word == "apply")
    command = DehCommand::kApply;
  else
    return false;
  return true;
}

}  // namespace

DehCommandLine ParseDehCommandLine(const std::vector<std::string>& words) {
  if (words.empty()) return Problem("no command given");
  DehCommandLine line;
  if (!CommandFor(words[0], line.command)) return Problem("unknown command " + words[0]);
  std::vector<std::string> names;
  bool outputGiven = false;
  bool onlyNames = false;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (onlyNames || word.empty() || word[0] != '-') {
      names.push_back(word);
    } else if (word == "--") {
      onlyNames = true;
    } else if (word == "-o") {
      if (i + 1 == words.size()) return Problem("-o needs a file name");
      line.output = words[++i];
      outputGiven = true;
    } else if (word == "--bex") {
      line.bex = true;
    } else if (word == "--pot") {
      line.pot = true;
    } else if (word == "--po") {
      line.po = true;
    } else if (word == "--charmap") {
      if (i + 1 == words.size() || words[i + 1].empty()) {
        return Problem("--charmap needs a map's name or a mapping file");
      }
      line.charmap = words[++i];
    } else if (word == "--wad") {
      if (i + 1 == words.size() || words[i + 1].empty()) return Problem("--wad needs a file name");
      line.wads.push_back(words[++i]);
    } else {
      return Problem("unknown option " + word);
    }
  }
  if (names.size() != 2) return Problem(words[0] + " takes two file names");
  if (line.bex && line.command != DehCommand::kExport) return Problem("--bex is for export only");
  if (!line.wads.empty() && line.command != DehCommand::kExport) {
    return Problem("--wad is for export only");
  }
  const bool exporting = line.command == DehCommand::kExport;
  if ((line.pot || line.po) && !exporting) return Problem("--pot and --po are for export only");
  if (line.pot && line.po) return Problem("--pot and --po cannot go together");
  if (line.bex && (line.pot || line.po)) return Problem("--bex is for patches, not catalogs");
  if (!line.charmap.empty() && exporting && !line.po) {
    return Problem("--charmap is for export --po, import and apply");
  }
  if (outputGiven && line.command == DehCommand::kApply) {
    return Problem("apply writes into DOOM.EXE itself and takes no -o");
  }
  if (outputGiven && line.output.empty()) return Problem("-o needs a file name");
  line.first = names[0];
  line.second = names[1];
  return line;
}

}  // namespace tools::tbldeh
