#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "model/character_map.h"

namespace editor {

// What the command line asks for: the version line, the help page, a file to load at once, or
// none of them.
struct CommandLine {
  bool versionRequest = false;
  bool helpRequest = false;
  std::string fileName;  // empty when nothing was named
  // What --charmap names: a built-in map or a mapping file; empty when it is not given.
  std::string characterMap;
  // What is wrong with the command line (--charmap without a map); empty when nothing is.
  std::string fault;
};

// The exit status when the command line cannot be followed.
inline constexpr int kCommandLineFaultStatus = 2;

// An argument that is exactly /?, -?, -h, --help or /help, in any case.
bool IsHelpRequest(const std::string& argument);

// An argument that is exactly --version asks for the version line, whatever else is there;
// otherwise any help request among the arguments wins; otherwise "--charmap MAP" (or
// "--charmap=MAP") names the character map, and the other arguments joined with single blanks
// are one file name, kept as typed (so it may begin with "-").
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// The character map the command line chooses: the one --charmap names, else the default map
// (a help request needs none). None, with the line for standard error that says what is wrong
// in errorLine (the caller prints it, so that no stream is made where all is well).
const model::CharacterMap* CommandLineCharacterMap(const CommandLine& commandLine,
                                                   std::string& errorLine);

// Whether a named file is loaded as a DOOM executable: its extension is ".exe" in any case.
// Every other name is loaded as an entry table file.
bool IsExecutableName(const std::string& fileName);

// One whole run of QUILLON on the state's screen: palette, the user's screen saved, the command
// line (help page, or a file loaded at once, or the title and its hold), the entry menu until
// the exit is confirmed, then the exit panel and the user's screen put back.
void RunQuillon(EditorState& state, const std::vector<std::string>& arguments);

// Why the screen cannot be shown.
struct NoScreen {
  // The standard streams are a terminal, but its type cannot place the cursor.
  bool terminalTypeUnfit = false;
  std::string terminalType;  // that type as the environment names it, empty when unnamed
};

// Where the screen cannot be shown: a help request prints the command-line help page as plain
// lines and gives exit status 0; anything else says on err what is missing (a terminal, or a
// terminal type that can place the cursor) and gives 2.
int RunWithoutTerminal(const std::vector<std::string>& arguments, std::ostream& out,
                       std::ostream& err, const NoScreen& why = {});

}  // namespace editor
