#include <iostream>
#include <string>
#include <vector>

#include "platform/file_size_limit.h"
#include "platform/program_arguments.h"
#include "project_version.h"
#include "tools/tblfont/font_run.h"

// The translator's font: the game's glyphs as a sheet to draw on, the sheet back as a PWAD,
// and which glyphs a translation needs.
int main(int argc, char** argv) {
  platform::TreatFileSizeLimitAsFailedWrite();
  return tools::tblfont::RunTblfont(platform::ProgramArguments(argc, argv), VersionLine("tblfont"),
                                    std::cout, std::cerr);
}
