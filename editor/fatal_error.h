#pragma once

#include <functional>
#include <ostream>

#include "platform/devices.h"

namespace editor {

// How the fatal-error ending reaches the user: the terminal is given back first, so that the
// message is printed on the user's own screen, where it stays. The stream is asked for only
// then, so that a run that ends well never makes it.
struct FatalErrorExit {
  std::function<void()> releaseTerminal;
  std::function<std::ostream&()> messageStream;
};

// Runs body. A failure escaping it gives the terminal back, clears the console's screen, prints
// "PROGRAM TERMINATED DUE TO ERROR " and the failure's code as one line, and beeps; the user's
// saved screen is not put back. Returns 0 or the failure's status, for the program to end with.
int RunGuarded(const platform::Console& console, const FatalErrorExit& exit,
               const std::function<void()>& body);

}  // namespace editor
