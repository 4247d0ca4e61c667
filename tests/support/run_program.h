#pragma once

#include <string>
#include <vector>

namespace support {

// What a finished program left behind.
struct ProgramResult {
  int exitStatus = -1;  // the exit status, or 128 + the signal that ended it
  std::string out;      // all of standard output
  std::string err;      // all of standard error
  bool timedOut = false;
  long peakMemoryKiB = 0;  // the most memory it held at once (its maximum resident set)
};

struct ProgramRun {
  std::string program;                 // path of the executable
  std::vector<std::string> arguments;  // argv[1] onwards
  std::string input;                   // all of standard input (a pipe, closed after it)
  std::string workingDirectory;        // empty: this process's
  double timeoutSeconds = 60;          // then the program is killed
  // The output byte for byte; otherwise it is read as a text-mode reader gets it (on Windows,
  // CR LF as LF).
  bool asWritten = false;
};

// Runs a program as a process of its own, with pipes for its three standard streams (so none
// of them is a terminal), and waits for it to end.
ProgramResult RunProgram(const ProgramRun& run);

// The path of one of the programs this project builds.
std::string ProjectProgram(const std::string& name);

}  // namespace support
