/*
 * Copies the arguments after argv[0] into strings.
 */
#include "platform/program_arguments.h"

namespace platform {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  // An argc of 0 would reverse the range below.
  if (argc < 1) return {};
  return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace platform
