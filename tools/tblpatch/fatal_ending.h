#pragma once

#include <exception>
#include <ostream>

namespace tools {

// The number shown for an unexpected failure: 7 when memory ran out, 51 for any other.
int FailureNumber(const std::exception_ptr& failure);

// Prints "PROGRAM TERMINATED DUE TO ERROR " and the number, with a bell. The caller has given
// the terminal back first; the remembered screen is not restored.
void PrintFatalEnding(int failureNumber, std::ostream& out);

}  // namespace tools
