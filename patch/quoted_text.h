#pragma once

#include <string>
#include <string_view>

namespace patch {

// A text from a patch as one line of a report: in double quotes, a line break as \n, other
// bytes outside 32 to 126 as \xNN, and cut to its first 40 characters ("..." follows).
std::string QuotedText(std::string_view text);

}  // namespace patch
