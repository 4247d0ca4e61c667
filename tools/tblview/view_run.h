#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tools::tblview {

// One run of tblview on its argument words: the list (--list), the help or versionLine on
// out, every message on err as one line; the picture into its file. Returns the exit status;
// a failure nothing handled ends the run with "tblview: PROGRAM TERMINATED DUE TO ERROR " and
// the failure's number, which is the status.
int RunTblview(const std::vector<std::string>& words, std::string_view versionLine,
               std::ostream& out, std::ostream& err);

}  // namespace tools::tblview
