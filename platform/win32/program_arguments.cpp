/*
 * Builds the argument list, without the program's name, from the process's UTF-16 command line,
 * because argv on Windows is in the ANSI code page. If the split fails, argv is used as it stands.
 */
#include "platform/program_arguments.h"

#include <windows.h>
// After <windows.h>, which it needs.
#include <shellapi.h>

#include "platform/win32/wide_text.h"

namespace platform {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) {
    if (argc < 1) return {};
    return std::vector<std::string>(argv + 1, argv + argc);
  }
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8FromWide(words[i]));
  // The words and their pointers are one block, so one call frees them, after the copies are made.
  LocalFree(words);
  return arguments;
}

}  // namespace platform
