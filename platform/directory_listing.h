#pragma once

#include <string>
#include <vector>

namespace platform {

// The names of the regular files in directory, in the order the directory gives them:
// symbolic links count as what they point to, directories and other special files are left
// out, and so are hidden names (those beginning with "."). An empty directory text means the
// current working directory. A directory that is missing or cannot be read gives no names.
std::vector<std::string> RegularFileNames(const std::string& directory);

// The current working directory as an absolute path without a final "/" (except for the root
// itself, which is "/"); empty when it cannot be found out.
std::string CurrentWorkingDirectory();

}  // namespace platform
