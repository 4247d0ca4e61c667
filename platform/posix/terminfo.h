#pragma once

#include <string>

namespace platform {

// Reads the terminfo entry of a terminal type for the terminal on fd and makes it the current
// one; false where there is none. Where the current entry is the one read last, for the same
// type and fd, it stays as it is, unread again. DropTerminfo lets the current one go.
bool SetUpTerminfo(const char* terminalType, int fd);
void DropTerminfo();
// True while the current entry is the one SetUpTerminfo read for this type and fd.
bool TerminfoIsSetUpFor(const char* terminalType, int fd);
// Whether the terminal type's entry has the string capability. With no entry current (at
// start), the entry read stays the current one, for the display to take when it opens; an
// entry in use for another type stays the current one.
bool TerminalTypeHasString(const char* terminalType, int fd, const char* name);
// The current entry, to tell one reading from another; null with none current.
const void* CurrentTerminfoEntry();

// A string capability of the current entry, or
// the empty text where the terminal has none.
std::string TerminfoString(const char* name);
// A boolean capability (false where absent) and a numeric one (-1 where absent).
bool TerminfoFlag(const char* name);
int TerminfoNumber(const char* name);

// A string capability with its parameters filled in and without padding ("$<5>"), as a plain
// write sends it; empty where the terminal has none.
std::string TerminfoCommand(const char* name, int first = 0, int second = 0, int third = 0,
                            int fourth = 0);
// The text without its padding.
std::string WithoutPadding(const std::string& text);

}  // namespace platform
