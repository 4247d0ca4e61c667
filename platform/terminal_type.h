#pragma once

#include <string>

namespace platform {

// The terminal type the environment names for the terminal (TERM), empty where none is named.
std::string TerminalTypeName();

// Whether that terminal type can place the cursor anywhere on the screen, which every program
// that draws a full screen needs. An unset, empty or unknown type cannot, nor can "dumb".
bool TerminalTypeCanPlaceCursor();

}  // namespace platform
