#pragma once

#include <string>

namespace platform {

// How many names CreateFileBeside tries before it gives up.
inline constexpr int kTemporaryNameAttempts = 1000;

// The attempt-th name of a temporary file of the process beside besideName: "~<process>-<n>.tmp"
// in the same folder, so that replacing the old file by renaming stays on one file system.
std::string TemporaryNameBeside(const std::string& besideName, unsigned long processId,
                                int attempt);

}  // namespace platform
