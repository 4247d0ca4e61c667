#include <iostream>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/fatal_error.h"
#include "editor/quillon_start.h"
#include "platform/console_keys.h"
#include "platform/terminal_session.h"
#include "screen/screen_kit.h"

// QUILLON, the interactive editor of the texts inside DOOM executables.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Keys come from standard input and the screen goes to standard output: both must be the
  // terminal, or nobody could answer the editor.
  platform::TerminalSession session;
  if (!platform::StandardStreamsAreTerminals() || !session.Start()) {
    return editor::RunWithoutTerminal(arguments, std::cout, std::cerr);
  }
  screen::ScreenKit kit(session.console());
  editor::EditorState state(kit);
  const editor::FatalErrorExit fatalExit{[&session] { session.Shutdown(); }, std::cerr};
  const int status =
      editor::RunGuarded(kit, fatalExit, [&] { editor::RunQuillon(state, arguments); });
  session.Shutdown();
  return status;
}
