#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tools::tbldeh {

// One run of tbldeh on its argument words: the patch (export without -o), the help or
// versionLine on out, every message on err as one line. Returns the exit status; a failure
// nothing handled ends the run with "tbldeh: PROGRAM TERMINATED DUE TO ERROR " and the
// failure's number, which is the status.
int RunTbldeh(const std::vector<std::string>& words, std::string_view versionLine,
              std::ostream& out, std::ostream& err);

// The table name import writes without -o: the patch's name with its extension (if any)
// replaced by .ETF, in the patch's folder.
std::string DefaultTableName(const std::string& patchName);

}  // namespace tools::tbldeh
