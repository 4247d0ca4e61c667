/*
 * Gives a test a fresh directory under the system's temporary folder and removes it with its
 * contents when the object goes.
 */
#include "support/temp_dir.h"

#include <windows.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace support {

TempDir::TempDir() {
  static std::atomic<unsigned> made{0};
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 1000; ++attempt) {
    // Process id and counter together keep apart the names of test programs running at once and of
    // several objects in one program.
    const std::filesystem::path candidate =
        base / ("quill-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(made.fetch_add(1)));
    std::error_code error;
    // The result is also false when the folder already exists, so a leftover is never taken over;
    // the next number is tried.
    if (std::filesystem::create_directory(candidate, error)) {
      path_ = candidate.string();
      return;
    }
  }
  throw std::runtime_error("cannot create a temp dir");
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Read-only files would stop the removal on Windows.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
    SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
