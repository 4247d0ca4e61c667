/*
 * Ends a failed run: the failure's shared code is both printed and returned, so the two agree.
 */
#include "tools/tblpatch/fatal_ending.h"

#include "platform/fatal_ending.h"

namespace tools::tblpatch {

int EndOnFailure(const std::exception_ptr& failure, std::ostream& out) {
  const int code = platform::FailureCodeOf(failure);
  out << platform::kTerminatedText << code << '\a' << '\n' << std::flush;
  return code;
}

}  // namespace tools::tblpatch
