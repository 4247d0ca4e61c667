#include "platform/standard_output.h"

namespace platform {

// POSIX streams never change line ends.
void KeepStandardOutputBytes() {}

}  // namespace platform
