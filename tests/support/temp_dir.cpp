/*
 * Ties a directory's life to an object's.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace support {

TempDir::TempDir() {
  std::string pattern = "/tmp/quill-test-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  // mkdtemp writes the final name over the X's, so it needs a writable, terminated buffer.
  if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("cannot create a temp dir");
  path_ = buffer.data();
}

TempDir::~TempDir() {
  // With an error code, remove_all reports failure without throwing from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
