#include <iostream>
#include <string>
#include <vector>

#include "platform/file_size_limit.h"
#include "tools/mkdoomexe/synthetic_exe.h"

// Writes a synthetic DOOM executable for tests and demonstrations.
int main(int argc, char** argv) {
  platform::TreatFileSizeLimitAsFailedWrite();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return tools::mkdoomexe::RunMkdoomexe(arguments, std::cout, std::cerr);
}
