#include "tools/tblpatch/fatal_ending.h"

#include <new>

#include "tools/tblpatch/patch_texts.h"

namespace tools {

int FailureNumber(const std::exception_ptr& failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return 7;
  } catch (...) {
  }
  return 51;
}

void PrintFatalEnding(int failureNumber, std::ostream& out) {
  out << kTerminatedText << failureNumber << '\a' << '\n' << std::flush;
}

}  // namespace tools
