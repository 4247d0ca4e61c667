/*
 * Turns a strace log into a list of calls and counts them by where the writes to standard output
 * fall. ReadStraceLog keeps the order of the log, and both counting functions rely on it, since
 * they work with positions in the list. They share one test for what is output.
 */
#include "system_calls.h"

#include <cctype>
#include <fstream>

#include "figures.h"

namespace bench {
namespace {

bool IsOutput(const TracedCall& call) {
  // The comma keeps other descriptors out: "1, " matches, "12, " does not.
  return (call.name == "write" || call.name == "writev" || call.name == "pwrite64") &&
         call.arguments.rfind("1,", 0) == 0;
}

}  // namespace

std::vector<TracedCall> ReadStraceLog(const std::string& path) {
  std::vector<TracedCall> calls;
  std::ifstream log(path);
  std::string line;
  while (std::getline(log, line)) {
    // "PID name(arguments) = result", the process id there with -f.
    std::size_t at = 0;
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
    while (at < line.size() && line[at] == ' ') ++at;
    const std::string rest = line.substr(at);
    if (rest.rfind("---", 0) == 0 || rest.rfind("+++", 0) == 0 || rest.rfind("<...", 0) == 0) {
      continue;
    }
    const std::size_t open = rest.find('(');
    if (open == std::string::npos || open == 0) continue;
    // The arguments run to the end of the line, result included; IsOutput looks only at their
    // start.
    TracedCall call{rest.substr(0, open), rest.substr(open + 1)};
    bool isName = true;
    for (char c : call.name)
      isName = isName && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (isName) calls.push_back(std::move(call));
  }
  return calls;
}

long CallsThroughLastOutput(const std::vector<TracedCall>& calls) {
  // i is one past the index, so an output at index 41 gives 42 calls.
  for (std::size_t i = calls.size(); i > 0; --i) {
    if (IsOutput(calls[i - 1])) return static_cast<long>(i);
  }
  return 0;
}

CallsBetweenOutputs CallsBetweenFirstAndLastOutput(const std::vector<TracedCall>& calls) {
  long first = -1, last = -1, writes = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (!IsOutput(calls[i])) continue;
    if (first < 0) first = static_cast<long>(i);
    last = static_cast<long>(i);
    ++writes;
  }
  // Writes at indices 3, 7 and 12 give 12 - 3 = 9 calls and 2 steps.
  if (writes < 2) return {};
  return {last - first, writes - 1};
}

std::string StracePath() {
  return FindProgram("strace");
}

}  // namespace bench
