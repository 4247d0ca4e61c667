#pragma once

namespace platform {

// Makes a write beyond the process's file size limit (ulimit -f) fail with an error, as a write
// to a full disk does, instead of ending the program by the system's signal. Every program
// calls it first, so such a write is reported as a failed one, the old file is kept and no
// temporary file is left behind.
void TreatFileSizeLimitAsFailedWrite();

}  // namespace platform
