#pragma once

#include <string>
#include <vector>

namespace bench {

// One system call of a program as `strace -f -o LOG` logs it.
struct TracedCall {
  std::string name;
  std::string arguments;  // the text between the parentheses, as far as the line holds it
};

// The calls of a strace log in order: a call that another process's line cut in two
// ("<unfinished ...>", then "<... resumed>") counts once, where it started; the lines of
// signals and exits are no calls. Empty where there is no log.
std::vector<TracedCall> ReadStraceLog(const std::string& path);

// How many of the calls come up to and including the last write to standard output (the last
// byte on the terminal then); 0 where there is none.
long CallsThroughLastOutput(const std::vector<TracedCall>& calls);
// The same from just after the first write to standard output through the last, and the
// writes in between them and the last (each a step of a repeated change); -1 where there are
// fewer than two writes.
struct CallsBetweenOutputs {
  long calls = -1;
  long steps = -1;
};
CallsBetweenOutputs CallsBetweenFirstAndLastOutput(const std::vector<TracedCall>& calls);

// strace's path, or empty where it is not installed.
std::string StracePath();

}  // namespace bench
