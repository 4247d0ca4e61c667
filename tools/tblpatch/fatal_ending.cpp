#include "tools/tblpatch/fatal_ending.h"

#include "screen/fatal_ending.h"

namespace tools {

int EndOnFailure(const std::exception_ptr& failure, std::ostream& out) {
  const int code = screen::FailureCodeOf(failure);
  out << screen::kTerminatedText << code << '\a' << '\n' << std::flush;
  return code;
}

}  // namespace tools
