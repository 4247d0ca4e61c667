#include <iostream>
#include <string>
#include <vector>

#include "platform/file_size_limit.h"
#include "platform/program_arguments.h"
#include "project_version.h"
#include "tools/tblview/view_run.h"

// Shows the texts of a DOOM executable or entry table as the game draws them: a list of
// their widths in game pixels, and a picture.
int main(int argc, char** argv) {
  platform::TreatFileSizeLimitAsFailedWrite();
  return tools::tblview::RunTblview(platform::ProgramArguments(argc, argv), VersionLine("tblview"),
                                    std::cout, std::cerr);
}
