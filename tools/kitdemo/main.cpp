// kitdemo: shows the screen kit in a terminal and the key texts the keyboard delivers.
//   kitdemo             run until Ctrl+Q (Ctrl+E ends as after a fatal error, with status 3)
//   kitdemo --no-start  draw into the screen and end without ever touching the terminal
// Without a terminal on standard input and output it says so and ends with status 2, as
// QUILLON does: nobody could type its keys.
#include <cstdio>
#include <cstring>

#include "platform/console_keys.h"
#include "platform/terminal_session.h"
#include "screen/drawing.h"
#include "tools/kitdemo/kit_demo.h"

int main(int argc, char** argv) {
  const bool noStart = argc > 1 && std::strcmp(argv[1], "--no-start") == 0;
  if (!noStart && !platform::StandardStreamsAreTerminals()) {
    std::fprintf(stderr, "kitdemo needs an interactive terminal on standard input and output\n");
    return 2;
  }
  platform::TerminalSession session;
  const platform::Console console = session.console();
  screen::Drawing drawing(console);
  tools::kitdemo::KitDemo demo(drawing, console);
  if (!noStart) drawing.StartPalette();
  demo.Draw();
  if (noStart) return 0;
  if (demo.Run() == tools::kitdemo::KitDemo::Outcome::kFatal) {
    session.Shutdown();
    std::printf("KITDEMO ENDED BY CTRL+E\n");
    std::fflush(stdout);
    session.console().speaker.Tone(900, 0.2);
    return 3;
  }
  return 0;
}
