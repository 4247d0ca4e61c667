#include "platform/file_size_limit.h"

#include <signal.h>

namespace platform {

// With SIGXFSZ ignored the write past the limit returns EFBIG, which the file services give as
// a full disk.
void TreatFileSizeLimitAsFailedWrite() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace platform
