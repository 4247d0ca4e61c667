#include <iostream>
#include <string>
#include <vector>

#include "project_version.h"
#include "tools/tbldeh/deh_run.h"

// Exports a table's texts as a DeHackEd patch and imports patches into tables and
// executables.
int main(int argc, char** argv) {
  return tools::RunTbldeh(std::vector<std::string>(argv + 1, argv + argc), VersionLine("tbldeh"),
                          std::cout, std::cerr);
}
