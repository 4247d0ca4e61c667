#pragma once

#include <exception>
#include <functional>
#include <ostream>

#include "screen/screen_kit.h"

namespace editor {

// The failure codes of the fatal-error ending, one per kind of failure that no operation
// handles where it happens. The code is also the program's exit status; none of them is 2,
// the status of a start without a terminal.
namespace failure_code {
inline constexpr int kIllegalFunctionCall = 5;  // a broken precondition (std::logic_error)
inline constexpr int kOverflow = 6;             // arithmetic out of range (overflow, range)
inline constexpr int kOutOfMemory = 7;          // memory exhausted (std::bad_alloc)
inline constexpr int kSubscriptOutOfRange = 9;  // an index past the end (std::out_of_range)
inline constexpr int kStringTooLong = 14;       // a text beyond its largest size (length_error)
inline constexpr int kDeviceError = 57;         // the system refused a service (system_error)
inline constexpr int kInternalError = 51;       // anything else
}  // namespace failure_code

// The failure code of an exception that escaped the editor.
int FailureCodeOf(std::exception_ptr failure);

// How the fatal-error ending reaches the user: the terminal is given back first, so that the
// message is printed on the user's own screen, where it stays.
struct FatalErrorExit {
  std::function<void()> releaseTerminal;
  std::ostream& message;
};

// Gives the terminal back, clears the kit's screen, prints "PROGRAM TERMINATED DUE TO ERROR "
// and the code as one line, and beeps. The user's saved screen is not put back. Returns the
// exit status for the program to end with.
int FatalError(screen::ScreenKit& kit, const FatalErrorExit& exit, int code);

// Runs body; a failure escaping it ends in FatalError. Returns 0 or the failure's status.
int RunGuarded(screen::ScreenKit& kit, const FatalErrorExit& exit,
               const std::function<void()>& body);

}  // namespace editor
