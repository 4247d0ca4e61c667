#pragma once

#include <exception>
#include <ostream>

namespace tools {

// The number shown for an unexpected failure, also the exit status it ends with: 7 when
// memory ran out, 51 for any other (neither is one of the statuses of a normal ending).
int FailureNumber(const std::exception_ptr& failure);

// Prints "PROGRAM TERMINATED DUE TO ERROR " and the number, with a bell. The caller has given
// the terminal back first; the remembered screen is not restored.
void PrintFatalEnding(int failureNumber, std::ostream& out);

}  // namespace tools
