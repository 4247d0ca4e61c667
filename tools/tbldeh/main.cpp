#include <iostream>
#include <string>
#include <vector>

#include "platform/file_size_limit.h"
#include "platform/program_arguments.h"
#include "project_version.h"
#include "tools/tbldeh/deh_run.h"

// Exports a table's texts as a DeHackEd patch and imports patches into tables and
// executables.
int main(int argc, char** argv) {
  platform::TreatFileSizeLimitAsFailedWrite();
  return tools::tbldeh::RunTbldeh(platform::ProgramArguments(argc, argv), VersionLine("tbldeh"),
                                  std::cout, std::cerr);
}
