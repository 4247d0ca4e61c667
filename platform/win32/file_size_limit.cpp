#include "platform/file_size_limit.h"

namespace platform {

// A Windows process has no file size limit of its own: a write fails only when the disk does.
void TreatFileSizeLimitAsFailedWrite() {}

}  // namespace platform
