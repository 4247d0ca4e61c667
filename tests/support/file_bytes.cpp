/*
 * Reads, writes and inspects files for the tests, and sets up two conditions under which writing
 * fails. Failures reported through ADD_FAILURE do not stop the test, so the helpers go on to
 * return an empty or zero value. UnwritableFile and FileSizeLimit change the file or the process
 * when made and restore it when destroyed, so each must live as long as the operation under test.
 */
#include "support/file_bytes.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace support {

std::filesystem::path Utf8Path(const std::string& name) {
  return std::filesystem::path(name);
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read " << path;
    return {};
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

bool PathExists(const std::string& path) {
  std::error_code ignored;
  // Looks at the link itself, so a symbolic link whose target is missing still counts as existing.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

void MakeReadOnly(const std::string& path) {
  struct stat status {};
  // st_mode also holds the file type, which 07777 masks off: 0100664 becomes 0444.
  if (stat(path.c_str(), &status) != 0 ||
      chmod(path.c_str(), status.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH) & 07777) != 0) {
    ADD_FAILURE() << "cannot make " << path << " read-only";
  }
}

unsigned PermissionBits(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    ADD_FAILURE() << "cannot stat " << path;
    return 0;
  }
  return status.st_mode & 07777;
}

std::vector<std::string> DirectoryNames(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no particular order, so sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

// Sets or clears the immutable flag of a file; false where the file system or the process
// cannot.
bool SetImmutable([[maybe_unused]] const std::string& path, [[maybe_unused]] bool on) {
#if defined(__linux__)
  // Opened for reading only, because an immutable file cannot be opened for writing and the flag
  // could then not be cleared.
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  int flags = 0;
  // The present flags are read first so that the file's others survive the change.
  bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  }
  close(descriptor);
  return done;
#else
  return false;
#endif
}

}  // namespace

UnwritableFile::UnwritableFile(const std::string& path) : path_(path) {
  // Taken before any change, as the destructor restores this mode.
  oldMode_ = PermissionBits(path);
  if (geteuid() != 0) {
    if (chmod(path.c_str(), S_IRUSR | S_IRGRP | S_IWGRP | S_IROTH) != 0) {
      why_ = "cannot change the mode of " + path;
    }
    return;
  }
  immutable_ = SetImmutable(path, true);
  if (!immutable_) {
    why_ = "root writes every file but an immutable one, and " + path + " cannot be made immutable";
  }
}

UnwritableFile::~UnwritableFile() {
  // The flag has to go first: the mode of an immutable file cannot be changed.
  if (immutable_) SetImmutable(path_, false);
  chmod(path_.c_str(), static_cast<mode_t>(oldMode_));
}

FileSizeLimit::FileSizeLimit(long bytes) {
  oldHandler_ = signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  oldSoft_ = limit.rlim_cur;
  // Only the soft limit goes down; with the hard limit kept, an ordinary process may raise it
  // again.
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) ADD_FAILURE() << "cannot lower the file size limit";
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(oldSoft_);
  setrlimit(RLIMIT_FSIZE, &limit);
  // Comes after the limit is raised, so that no write meets the lowered limit with the old handler
  // in place.
  signal(SIGXFSZ, oldHandler_);
}

}  // namespace support
