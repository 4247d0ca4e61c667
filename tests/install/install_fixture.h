#pragma once

#include <string>
#include <vector>

#include "support/run_program.h"

namespace install_test {

// The programs users get, each installed with its manual page.
inline const std::vector<std::string> kUserPrograms = {"quillon", "tblpatch", "tblconv",
                                                       "tbldeh",  "tblview",  "tblfont"};

// The files an installation holds below its prefix (`prefix` put before each): the user
// programs and their compressed manual pages, nothing else.
std::vector<std::string> ExpectedInstalledFiles(const std::string& prefix = "");

// Runs a command found on PATH, with `environment` (NAME=value words) added to this process's.
support::ProgramResult RunTool(const std::string& tool, const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment = {},
                               double timeoutSeconds = 120);

// Every regular file below `root`, as paths relative to it, sorted.
std::vector<std::string> FilesBelow(const std::string& root);

// The text of a gzip-compressed file.
std::string Decompressed(const std::string& path);

// Runs every user program in `binDir` with --version and checks that each prints its one
// version line and succeeds: the programs start from where they were put.
void ExpectEveryProgramToRunFrom(const std::string& binDir);

// The source of a manual page: man/<program>.1 of the project.
std::string ManualPageSource(const std::string& program);

// The page as it is installed: the source with the project's version put in.
std::string InstalledManualPage(const std::string& program);

// The page as the build writes it, in the build folder's man/ (what groff is to accept).
std::string BuiltManualPagePath(const std::string& program);

}  // namespace install_test
