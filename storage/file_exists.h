#pragma once

#include <string>

namespace storage {

// True when the file can be opened for reading. Opens read-only and closes again at once;
// never creates or changes a file.
bool FileExists(const std::string& fileName);

}  // namespace storage
