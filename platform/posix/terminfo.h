#pragma once

#include <string>

namespace platform {

// A string capability of the terminal curses was set up for (after setupterm or newterm), or
// the empty text where the terminal has none.
std::string TerminfoString(const char* name);

}  // namespace platform
