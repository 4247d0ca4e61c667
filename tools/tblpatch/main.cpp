#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "platform/console_keys.h"
#include "platform/file_size_limit.h"
#include "platform/program_arguments.h"
#include "platform/terminal_session.h"
#include "platform/terminal_type.h"
#include "project_version.h"
#include "screen/dialog_settings.h"
#include "screen/dialogs.h"
#include "screen/drawing.h"
#include "tools/tblpatch/fatal_ending.h"
#include "tools/tblpatch/tblpatch_boxes.h"
#include "tools/tblpatch/tblpatch_command_line.h"
#include "tools/tblpatch/tblpatch_run.h"
#include "tools/tblpatch/tblpatch_texts.h"

namespace {

// On a terminal the boxes are drawn as dialogs on the screen; the terminal is taken over only
// when a box is to be shown, so a quiet run with nothing to report leaves it untouched.
int RunOnTerminal(const tools::tblpatch::PatchCommandLine& line) {
  platform::TerminalSession session;
  try {
    const platform::Console console = session.console();
    screen::Drawing drawing(console);
    screen::Dialogs dialogs(drawing, console, screen::DialogSettings::Tblpatch());
    return tools::tblpatch::RunPatchOnScreen(line, drawing, dialogs,
                                             [&session] { session.Present(); });
  } catch (...) {
    session.Shutdown();
    return tools::tblpatch::EndOnFailure(std::current_exception(), std::cerr);
  }
}

// In a script or a pipeline, or on a terminal whose type cannot place the cursor, every box is
// a line on standard error and nothing waits.
int RunWithoutTerminal(const tools::tblpatch::PatchCommandLine& line) {
  try {
    tools::tblpatch::LineBoxes boxes(std::cerr);
    return tools::tblpatch::RunPatch(line, boxes);
  } catch (...) {
    return tools::tblpatch::EndOnFailure(std::current_exception(), std::cerr);
  }
}

}  // namespace

// Writes an entry table file into a DOOM executable.
int main(int argc, char** argv) {
  platform::TreatFileSizeLimitAsFailedWrite();
  const tools::tblpatch::PatchCommandLine line =
      tools::tblpatch::ParsePatchCommandLine(platform::ProgramArguments(argc, argv));
  if (line.version) {
    std::cout << VersionLine("tblpatch") << '\n';
    return std::cout.flush() ? 0 : 1;
  }
  if (platform::StandardStreamsAreTerminals() && platform::TerminalTypeCanPlaceCursor()) {
    return RunOnTerminal(line);
  }
  return RunWithoutTerminal(line);
}
