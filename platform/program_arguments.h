#pragma once

#include <string>
#include <vector>

namespace platform {

// The words of the command line after the program's name, in UTF-8 as every name inside the
// programs is. (Windows hands main its words in the ANSI code page, which cannot hold every
// name, so there they are taken from the command line the system keeps in UTF-16.)
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace platform
