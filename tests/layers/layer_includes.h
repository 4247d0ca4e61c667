#pragma once

#include <string>
#include <vector>

namespace layers_test {

// Every #include "folder/..." of a library's files (each .cpp and .h below its folders) that
// names another library its USES does not name, as "file:line: #include "..." (<library> may
// use ...)", in the order of the files' names. `root` holds cmake/quill_targets.cmake and the
// folders; includes of no library's folder (the system's, the generated ones) are fine.
std::vector<std::string> LayerIncludeFaults(const std::string& root);

}  // namespace layers_test
