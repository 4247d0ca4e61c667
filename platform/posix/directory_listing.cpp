#include "platform/directory_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// Closes the directory stream on every way out.
class DirectoryStream {
 public:
  explicit DirectoryStream(const std::string& path) : stream_(opendir(path.c_str())) {}
  ~DirectoryStream() {
    if (stream_ != nullptr) closedir(stream_);
  }
  DirectoryStream(const DirectoryStream&) = delete;
  DirectoryStream& operator=(const DirectoryStream&) = delete;

  DIR* get() const { return stream_; }

 private:
  DIR* stream_;
};

bool IsRegularFile(int directoryDescriptor, const char* name) {
  struct stat status {};
  // Without AT_SYMLINK_NOFOLLOW, so a link is judged by its target and a dangling one fails.
  if (fstatat(directoryDescriptor, name, &status, 0) != 0) return false;
  return S_ISREG(status.st_mode);
}

}  // namespace

std::vector<std::string> RegularFileNames(const std::string& directory) {
  std::vector<std::string> names;
  // A byte 0 would end the name early and list another directory.
  if (directory.find('\0') != std::string::npos) return names;
  DirectoryStream stream(directory.empty() ? std::string(".") : directory);
  if (stream.get() == nullptr) return names;
  const int descriptor = dirfd(stream.get());
  while (const dirent* entry = readdir(stream.get())) {
    if (entry->d_name[0] == '.') continue;
    if (IsRegularFile(descriptor, entry->d_name)) names.emplace_back(entry->d_name);
  }
  return names;
}

std::string CurrentWorkingDirectory() {
  std::string buffer(256, '\0');
  for (;;) {
    if (getcwd(buffer.data(), buffer.size()) != nullptr) {
      buffer.resize(buffer.find('\0'));
      return buffer;
    }
    if (errno != ERANGE) return std::string();
    buffer.assign(buffer.size() * 2, '\0');
  }
}

}  // namespace platform
