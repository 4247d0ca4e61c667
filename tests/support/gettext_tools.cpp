/*
 * Searches the folders of PATH in order, or /usr/bin if PATH is unset, and returns the path of the
 * first regular file with the given name.
 */
#include "support/gettext_tools.h"

#include <cstdlib>
#include <filesystem>

namespace support {

std::string GettextTool(const std::string& name) {
  const char* path = std::getenv("PATH");
  const std::string folders = path ? path : "/usr/bin";
  for (std::size_t start = 0; start <= folders.size();) {
    std::size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::filesystem::path candidate =
        std::filesystem::path(folders.substr(start, end - start)) / name;
    std::error_code error;
    // Empty pieces of PATH are skipped, and the error code keeps a folder that cannot be examined
    // from throwing and ending the search.
    if (end > start && std::filesystem::is_regular_file(candidate, error))
      return candidate.string();
    start = end + 1;
  }
  return {};
}

}  // namespace support
