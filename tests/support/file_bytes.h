#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

// A path from a name in UTF-8, as the programs take names.
std::filesystem::path Utf8Path(const std::string& name);

// Whole-file helpers for tests; a failure is reported to GoogleTest and gives empty results.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool PathExists(const std::string& path);
// Clears every write permission bit: the file layer's read-only attribute.
void MakeReadOnly(const std::string& path);
unsigned PermissionBits(const std::string& path);
// The names in a directory, sorted.
std::vector<std::string> DirectoryNames(const std::string& path);

// Lowers the file size limit of this process (with SIGXFSZ ignored, so writes past it fail
// with an error instead of ending the process) and puts the old limit back when it goes.
class FileSizeLimit {
 public:
#if defined(_WIN32)
  static constexpr bool kAvailable = false;
#else
  static constexpr bool kAvailable = true;
#endif
  explicit FileSizeLimit(long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long long oldSoft_ = 0;
  void (*oldHandler_)(int) = nullptr;
};

}  // namespace support
