#include <iostream>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/fatal_error.h"
#include "editor/quillon_start.h"
#include "platform/terminal_session.h"
#include "screen/screen_kit.h"

// QUILLON, the interactive editor of the texts inside DOOM executables.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  platform::TerminalSession session;
  if (!session.Start()) return editor::RunWithoutTerminal(arguments, std::cout, std::cerr);
  screen::ScreenKit kit(session.console());
  editor::EditorState state(kit);
  const editor::FatalErrorExit fatalExit{[&session] { session.Shutdown(); }, std::cerr};
  const int status =
      editor::RunGuarded(kit, fatalExit, [&] { editor::RunQuillon(state, arguments); });
  session.Shutdown();
  return status;
}
