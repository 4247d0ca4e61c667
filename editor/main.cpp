#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/fatal_error.h"
#include "editor/quillon_start.h"
#include "platform/console_keys.h"
#include "platform/file_size_limit.h"
#include "platform/program_arguments.h"
#include "platform/standard_streams.h"
#include "platform/terminal_session.h"
#include "platform/terminal_type.h"
#include "project_version.h"
#include "screen/dialogs.h"
#include "screen/drawing.h"

// QUILLON, the interactive editor of the texts inside DOOM executables.
int main(int argc, char** argv) {
  platform::TreatFileSizeLimitAsFailedWrite();
  const std::vector<std::string> arguments = platform::ProgramArguments(argc, argv);
  const editor::CommandLine commandLine = editor::ReadCommandLine(arguments);
  if (commandLine.versionRequest) {
    std::ostream& out = platform::StandardOutput();
    out << VersionLine("quillon") << '\n';
    return out.flush() ? 0 : 1;
  }
  // A map that cannot be had is said before the screen is taken, as a batch program says it.
  std::string mapErrorLine;
  const model::CharacterMap* characterMap =
      editor::CommandLineCharacterMap(commandLine, mapErrorLine);
  if (characterMap == nullptr) {
    platform::StandardError() << mapErrorLine;
    return editor::kCommandLineFaultStatus;
  }
  // Keys come from standard input and the screen goes to standard output: both must be the
  // terminal, or nobody could answer the editor.
  if (!platform::StandardStreamsAreTerminals()) {
    return editor::RunWithoutTerminal(arguments, platform::StandardOutput(),
                                      platform::StandardError());
  }
  if (!platform::TerminalTypeCanPlaceCursor()) {
    return editor::RunWithoutTerminal(arguments, platform::StandardOutput(),
                                      platform::StandardError(),
                                      {true, platform::TerminalTypeName()});
  }
  platform::TerminalSession session;
  if (!session.Start()) {
    return editor::RunWithoutTerminal(arguments, platform::StandardOutput(),
                                      platform::StandardError());
  }
  const platform::Console console = session.console();
  screen::Drawing drawing(console);
  screen::Dialogs dialogs(drawing, console);
  editor::EditorState state(console, drawing, dialogs);
  state.characterMap = characterMap;
  const editor::FatalErrorExit fatalExit{[&session] { session.Shutdown(); },
                                         platform::StandardError};
  const int status =
      editor::RunGuarded(console, fatalExit, [&] { editor::RunQuillon(state, arguments); });
  session.Shutdown();
  return status;
}
