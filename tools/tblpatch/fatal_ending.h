#pragma once

#include <exception>
#include <ostream>

namespace tools::tblpatch {

// Prints "PROGRAM TERMINATED DUE TO ERROR " and the failure's code (the numbering every
// program shares), with a bell, and returns the code as the exit status. The caller has given
// the terminal back first; the remembered screen is not restored.
int EndOnFailure(const std::exception_ptr& failure, std::ostream& out);

}  // namespace tools::tblpatch
