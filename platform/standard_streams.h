#pragma once

#include <ostream>

namespace platform {

// Standard output and standard error as C++ streams, each made when first asked for, so that a
// run that never writes there (QUILLON on its screen) does not build the stream library's
// locale and standard objects at start as <iostream> would. Each writes straight into C's
// stdout or stderr, as std::cout and std::cerr do while they are synchronised with stdio; a
// flush is C's fflush, so a full disk shows as the stream's failure. The error stream flushes
// after every output, as std::cerr does.
std::ostream& StandardOutput();
std::ostream& StandardError();

}  // namespace platform
