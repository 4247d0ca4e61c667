/*
 * Builds the name from its arguments alone: process 42 at attempt 3 gives "~42-3.tmp" after the
 * folder.
 */
#include "platform/temporary_name.h"

#include "platform/path_parts.h"

namespace platform {

std::string TemporaryNameBeside(const std::string& besideName, unsigned long processId,
                                int attempt) {
  return SplitPath(besideName).folder + "~" + std::to_string(processId) + "-" +
         std::to_string(attempt) + ".tmp";
}

}  // namespace platform
