#include <iostream>
#include <string>
#include <vector>

#include "tools/mkdoomexe/synthetic_exe.h"

// Writes a synthetic DOOM executable for tests and demonstrations.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return tools::mkdoomexe::RunMkdoomexe(arguments, std::cout, std::cerr);
}
