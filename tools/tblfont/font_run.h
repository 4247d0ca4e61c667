#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tools::tblfont {

// One run of tblfont on its argument words: needs' listing, the help or versionLine on out,
// every message on err as one line; sheets and PWADs into their files. Returns the exit status.
int RunTblfont(const std::vector<std::string>& words, std::string_view versionLine,
               std::ostream& out, std::ostream& err);

}  // namespace tools::tblfont
