#pragma once

#include <exception>
#include <string_view>

namespace platform {

// The failure codes of the fatal ending every program shares, one per kind of failure that
// no operation handles where it happens. The code is also the program's exit status; none of
// them is 0, 1 or 2, the statuses of a normal ending.
namespace failure_code {
inline constexpr int kIllegalFunctionCall = 5;  // a broken precondition (std::logic_error)
inline constexpr int kOverflow = 6;             // arithmetic out of range (overflow, range)
inline constexpr int kOutOfMemory = 7;          // memory exhausted (std::bad_alloc)
inline constexpr int kSubscriptOutOfRange = 9;  // an index past the end (std::out_of_range)
inline constexpr int kStringTooLong = 14;       // a text beyond its largest size (length_error)
inline constexpr int kDeviceError = 57;         // the system refused a service (system_error)
inline constexpr int kInternalError = 51;       // anything else
}  // namespace failure_code

// The failure code of an exception that escaped a program; kInternalError without one.
int FailureCodeOf(const std::exception_ptr& failure);

// The fatal ending's words; the failure code follows them.
inline constexpr std::string_view kTerminatedText = "PROGRAM TERMINATED DUE TO ERROR ";

}  // namespace platform
