#pragma once

#include <termios.h>

#include <string_view>

namespace platform {

// Gives the terminal back when the program is ended by a signal (SIGTERM, SIGHUP, SIGINT,
// SIGQUIT, or a crash such as SIGSEGV or SIGABRT): a signal handler cannot call curses, so the
// bytes that leave full-screen mode are prepared beforehand and written with write(2), the
// terminal settings are put back, and the signal then ends the program as it would have.
// Also notes window size changes (SIGWINCH). One terminal at a time.

// Takes over the signals; `original` are the terminal settings to put back on fd.
void ArmTerminalRescue(int fd, const termios& original);
// The bytes that leave full-screen mode (at most 1 KiB is kept).
void SetTerminalRescueBytes(std::string_view bytes);
// Gives the signals back to what they did before.
void DisarmTerminalRescue();

// Ends the program as the signal's default action does (the terminal given back beforehand
// by the caller), also where the signal was ignored or is blocked.
[[noreturn]] void EndAsSignalDoes(int signal);

// True once after each change of the window size.
bool TakeTerminalResize();

}  // namespace platform
