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

// Takes from this process the right to write the file by the system's own rule, while its
// permission bits still grant writing to someone, so the file layer's read-only attribute is
// not what refuses it (as with a game owned by another user or on read-only media): a normal
// user loses the owner's write bit (mode 0464), root gets the file made immutable. Where
// neither can be done (root on a file system without that flag, Windows) Done() is false and
// Why() says why. The file is given back its old mode and flags when this goes.
class UnwritableFile {
 public:
  explicit UnwritableFile(const std::string& path);
  ~UnwritableFile();
  UnwritableFile(const UnwritableFile&) = delete;
  UnwritableFile& operator=(const UnwritableFile&) = delete;

  bool Done() const { return why_.empty(); }
  const std::string& Why() const { return why_; }

 private:
  std::string path_;
  std::string why_;
  unsigned oldMode_ = 0;
  bool immutable_ = false;
};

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
