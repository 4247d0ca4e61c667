#pragma once

#include <functional>
#include <ostream>

#include "platform/devices.h"
#include "platform/fatal_ending.h"

namespace editor {

// How the fatal-error ending reaches the user: the terminal is given back first, so that the
// message is printed on the user's own screen, where it stays.
struct FatalErrorExit {
  std::function<void()> releaseTerminal;
  std::ostream& message;
};

// Gives the terminal back, clears the console's screen, prints "PROGRAM TERMINATED DUE TO ERROR "
// and the code as one line, and beeps. The user's saved screen is not put back. Returns the
// exit status for the program to end with.
int FatalError(const platform::Console& console, const FatalErrorExit& exit, int code);

// Runs body; a failure escaping it ends in FatalError. Returns 0 or the failure's status.
int RunGuarded(const platform::Console& console, const FatalErrorExit& exit,
               const std::function<void()>& body);

}  // namespace editor
