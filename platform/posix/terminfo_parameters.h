#pragma once

#include <array>
#include <string>

namespace platform {

// A terminfo string with its parameters (%p1 to %p9) filled in, by the terminfo parameter
// language; padding ("$<5>") is left as it is.
std::string FillTerminfoParameters(const std::string& format, const std::array<int, 9>& parameters);

}  // namespace platform
