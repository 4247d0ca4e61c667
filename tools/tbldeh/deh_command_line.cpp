/*
 * Turns tbldeh's argument words into a checked DehCommandLine, or into a usage error with one line
 * saying what is wrong. The first word picks the command, a single walk then gathers options and
 * names in whatever order they stand, and only after it are the combinations judged, because an
 * option's fitness depends on the others. The first rule broken is the one reported. Later checks
 * lean on earlier ones, so their order matters.
 */
#include "tools/tbldeh/deh_command_line.h"

#include <algorithm>

#include "model/character_map.h"
#include "program_frame/command_words.h"

namespace tools::tbldeh {
namespace {

// The targets whose patches take Text blocks of any length with *allow-long-strings*.
std::string LongStringsPorts() {
  std::string names;
  for (const model::GameTarget& target : model::kGameTargets) {
    if (target.longStringsComment) names += (names.empty() ? "" : ", ") + std::string(target.name);
  }
  return names;
}

// Starts from a fresh line, whose command is kUsageError by default, so nothing parsed before the
// fault reaches the run.
DehCommandLine Problem(std::string problem) {
  DehCommandLine line;
  line.problem = std::move(problem);
  return line;
}

// Matches the exact lower-case word; command is left as it was when false is returned.
bool CommandFor(const std::string& word, DehCommand& command) {
  if (word == "export")
    command = DehCommand::kExport;
  else if (word == "import")
    command = DehCommand::kImport;
  else if (word == "apply")
    command = DehCommand::kApply;
  else if (word == "charmap")
    command = DehCommand::kCharmap;
  else
    return false;
  return true;
}

// charmap NAME: a built-in map's name and at most -o.
DehCommandLine CharmapLine(DehCommandLine line, const std::vector<std::string>& names,
                           bool outputGiven) {
  std::string builtIn;
  for (const std::string& name : model::CharacterMap::BuiltInNames()) {
    builtIn += (builtIn.empty() ? "" : ", ") + name;
  }
  // Comes before names[0] is used below.
  if (names.size() != 1) return Problem("charmap takes the name of a built-in map: " + builtIn);
  // Every option field but output is tested here, so a new option needs its own test added or
  // charmap will silently accept it.
  if (line.bex || line.pot || line.po || !line.charmap.empty() || !line.ports.empty() ||
      line.longStrings || !line.wads.empty()) {
    return Problem("charmap takes no option but -o");
  }
  // The run dereferences the built-in map of this name without a test of its own, so an unknown
  // name has to stop here.
  if (model::CharacterMap::BuiltIn(names[0]) == nullptr) {
    return Problem("no built-in map " + names[0] + ": the built-in maps are " + builtIn);
  }
  if (outputGiven && line.output.empty()) return Problem("-o needs a file name");
  line.first = names[0];
  return line;
}

}  // namespace

DehCommandLine ParseDehCommandLine(const std::vector<std::string>& words) {
  if (words.empty()) return Problem("no command given");
  DehCommandLine line;
  if (!CommandFor(words[0], line.command)) return Problem("unknown command " + words[0]);
  // Tells an -o with an empty value from no -o at all; both leave output empty, and an empty
  // output means standard output to export and charmap.
  bool outputGiven = false;
  // Starts at 1 to pass over the command word.
  program_frame::CommandWords walk(words, 1);
  std::string word;
  while (walk.NextOption(word)) {
    if (word == "-o") {
      if (!walk.TakeValue(line.output)) return Problem("-o needs a file name");
      outputGiven = true;
    } else if (word == "--bex") {
      line.bex = true;
    } else if (word == "--pot") {
      line.pot = true;
    } else if (word == "--po") {
      line.po = true;
    } else if (word == "--charmap") {
      if (!walk.TakeValue(line.charmap) || line.charmap.empty()) {
        return Problem("--charmap needs a map's name or a mapping file");
      }
    } else if (word == "--port") {
      std::string port;
      if (!walk.TakeValue(port) || port.empty()) {
        return Problem("--port needs a target: " + std::string(model::GameTargetNames()) + " or " +
                       std::string(model::kEveryTargetWord));
      }
      // One --port may add several targets, as the word for every target does, so ports is counted
      // after the walk and not per option.
      if (!model::AddNamedTargets(port, line.ports)) {
        return Problem("unknown port " + port + ": the targets are " +
                       std::string(model::GameTargetNames()) + ", or " +
                       std::string(model::kEveryTargetWord) + " for every one");
      }
    } else if (word == "--long") {
      line.longStrings = true;
    } else if (word == "--wad") {
      std::string wad;
      if (!walk.TakeValue(wad) || wad.empty()) return Problem("--wad needs a file name");
      line.wads.push_back(wad);
    } else {
      return Problem("unknown option " + word);
    }
  }
  const std::vector<std::string>& names = walk.Names();
  // Branches off before the two-name rule, since charmap takes a single name.
  if (line.command == DehCommand::kCharmap) return CharmapLine(std::move(line), names, outputGiven);
  if (names.size() != 2) return Problem(words[0] + " takes two file names");
  if (line.bex && line.command != DehCommand::kExport) return Problem("--bex is for export only");
  if (!line.wads.empty() && line.command != DehCommand::kExport) {
    return Problem("--wad is for export only");
  }
  const bool exporting = line.command == DehCommand::kExport;
  if ((line.pot || line.po) && !exporting) return Problem("--pot and --po are for export only");
  if (line.pot && line.po) return Problem("--pot and --po cannot go together");
  if (line.bex && (line.pot || line.po)) return Problem("--bex is for patches, not catalogs");
  if (!line.ports.empty() && (line.pot || line.po)) {
    return Problem("--port is for patches: a catalog's comments give every target's room");
  }
  // The patch writer takes ports.front() alone, so further targets would be dropped without a
  // word.
  if (exporting && line.ports.size() > 1) {
    return Problem("export writes the patch of one target: give --port once");
  }
  // --long needs an export with exactly one target that has a long-strings comment; without --port
  // it is refused too, and the message lists the targets that qualify.
  if (line.longStrings) {
    const bool longTarget =
        exporting && line.ports.size() == 1 && line.ports.front()->longStringsComment;
    if (!longTarget) return Problem("--long is for export --port " + LongStringsPorts());
  }
  // The checks above leave --bex with export only and at most one port, so front() is the whole
  // choice. Without --port no target is asked about [STRINGS].
  if (line.bex && !line.ports.empty() && !line.ports.front()->readsStrings) {
    return Problem("--bex: " + std::string(line.ports.front()->title) +
                   " reads no [STRINGS] section");
  }
  // An export uses a map only for --po or for a catalog source with --port. Whether that source is
  // a catalog isn't looked at here: "export table.etf BASE.EXE --port NAME --charmap MAP" passes,
  // and the run refuses it by the source's name.
  if (!line.charmap.empty() && exporting && !line.po && line.ports.empty()) {
    return Problem("--charmap is for export --po, export --port of a catalog, import and apply");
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
