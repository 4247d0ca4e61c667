#include "platform/file_services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/path_parts.h"
#include "platform/temporary_name.h"

namespace platform {
namespace {

std::string DirectoryOf(const std::string& name) {
  const std::string folder = SplitPath(name).folder;
  return folder.empty() ? "." : folder;
}

bool DirectoryExists(const std::string& name) {
  struct stat status {};
  return stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// DOS tells a missing file (2) from a missing directory on the way to it (3).
FileResult ResultOfErrno(int error, const std::string& name = {}) {
  switch (error) {
    case ENOENT:
      return !name.empty() && !DirectoryExists(DirectoryOf(name)) ? FileResult::kPathNotFound
                                                                  : FileResult::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return FileResult::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
      return FileResult::kAccessDenied;
    case EMFILE:
    case ENFILE:
      return FileResult::kTooManyOpenFiles;
    case EBADF:
      return FileResult::kInvalidHandle;
    case ENOMEM:
      return FileResult::kNotEnoughMemory;
    case EXDEV:
      return FileResult::kNotSameDevice;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FileResult::kDiskFull;
    case EEXIST:
      return FileResult::kFileExists;
    case EIO:
      return FileResult::kReadFault;
    default:
      return FileResult::kGeneralFailure;
  }
}

// A byte 0 would silently end the name at the system call, which would then work on another
// file than the one named; such a name names no file.
bool HoldsZeroByte(const std::string& name) {
  return name.find('\0') != std::string::npos;
}

bool IsReadOnly(const struct stat& status) {
  return S_ISREG(status.st_mode) && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// True when the name leads (through links) to something that exists but is no regular file:
// a FIFO, a socket, a device or a directory. Opening one of those can block for ever (a FIFO
// without a writer) or act on a device, so no service opens, renames or deletes one.
bool LeadsToNonRegular(const std::string& name) {
  struct stat status {};
  return stat(name.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

int OpenRetrying(const char* name, int flags, mode_t mode = 0) {
  int descriptor;
  do {
    descriptor = open(name, flags | O_CLOEXEC, mode);
  } while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

// Opens an existing regular file without ever waiting in the open: the type is checked on the
// name first and again on the open file (the name may have changed in between), and the file
// is opened without blocking, which is then turned off again for the reads and writes.
FileResult OpenRegular(const std::string& name, int flags, File& file) {
  if (HoldsZeroByte(name)) return FileResult::kPathNotFound;
  if (LeadsToNonRegular(name)) return FileResult::kAccessDenied;
  const int descriptor = OpenRetrying(name.c_str(), flags | O_NONBLOCK | O_NOCTTY);
  if (descriptor < 0) return ResultOfErrno(errno, name);
  struct stat status {};
  const bool refused = fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
                       ((flags & O_ACCMODE) != O_RDONLY && IsReadOnly(status)) ||
                       fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0;
  if (refused) {
    close(descriptor);
    return FileResult::kAccessDenied;
  }
  return AdoptDescriptor(descriptor, file);
}

constexpr mode_t kNewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

}  // namespace

FileResult File::Seek(int64_t offset) {
  if (!IsOpen()) return FileResult::kInvalidHandle;
  if (offset < 0) return FileResult::kGeneralFailure;
  if (lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) < 0) return ResultOfErrno(errno);
  return FileResult::kOk;
}

namespace {

// Up to count bytes, from the current position (offset < 0) or from offset, until the end of
// the file; a short transfer goes on where it stopped.
FileResult ReadFrom(int descriptor, int64_t offset, std::size_t count, std::string& bytes) {
  bytes.resize(count);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = offset < 0 ? read(descriptor, bytes.data() + done, count - done)
                                   : pread(descriptor, bytes.data() + done, count - done,
                                           static_cast<off_t>(offset + static_cast<int64_t>(done)));
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      bytes.resize(done);
      return error == EIO ? FileResult::kReadFault : ResultOfErrno(error);
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return FileResult::kOk;
}

// The whole buffer, at the current position (offset < 0) or at offset.
FileResult WriteFrom(int descriptor, int64_t offset, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = offset < 0
                            ? write(descriptor, bytes.data() + done, bytes.size() - done)
                            : pwrite(descriptor, bytes.data() + done, bytes.size() - done,
                                     static_cast<off_t>(offset + static_cast<int64_t>(done)));
    if (put < 0) {
      if (errno == EINTR) continue;
      return errno == EIO ? FileResult::kWriteFault : ResultOfErrno(errno);
    }
    if (put == 0) return FileResult::kWriteFault;
    done += static_cast<std::size_t>(put);
  }
  return FileResult::kOk;
}

}  // namespace

FileResult File::Read(std::size_t count, std::string& bytes) {
  bytes.clear();
  if (!IsOpen()) return FileResult::kInvalidHandle;
  return ReadFrom(descriptor_, -1, count, bytes);
}

FileResult File::Write(std::string_view bytes) {
  if (!IsOpen()) return FileResult::kInvalidHandle;
  return WriteFrom(descriptor_, -1, bytes);
}

FileResult File::ReadAt(int64_t offset, std::size_t count, std::string& bytes) {
  bytes.clear();
  if (!IsOpen()) return FileResult::kInvalidHandle;
  if (offset < 0) return FileResult::kGeneralFailure;
  return ReadFrom(descriptor_, offset, count, bytes);
}

FileResult File::WriteAt(int64_t offset, std::string_view bytes) {
  if (!IsOpen()) return FileResult::kInvalidHandle;
  if (offset < 0) return FileResult::kGeneralFailure;
  return WriteFrom(descriptor_, offset, bytes);
}

FileResult File::Length(int64_t& length) const {
  length = 0;
  if (!IsOpen()) return FileResult::kInvalidHandle;
  struct stat status {};
  if (fstat(descriptor_, &status) != 0) return ResultOfErrno(errno);
  length = static_cast<int64_t>(status.st_size);
  return FileResult::kOk;
}

FileResult File::Close() {
  if (!IsOpen()) return FileResult::kOk;
  const int descriptor = descriptor_;
  descriptor_ = -1;
  // The descriptor is released even when close reports a failure, so it is never retried.
  if (close(descriptor) != 0 && errno != EINTR) {
    return errno == EIO ? FileResult::kWriteFault : ResultOfErrno(errno);
  }
  return FileResult::kOk;
}

FileResult OpenForReading(const std::string& name, File& file) {
  file.Close();
  return OpenRegular(name, O_RDONLY, file);
}

FileResult OpenForReadWrite(const std::string& name, File& file) {
  file.Close();
  return OpenRegular(name, O_RDWR, file);
}

FileResult CreateFile(const std::string& name, File& file) {
  file.Close();
  if (HoldsZeroByte(name)) return FileResult::kPathNotFound;
  struct stat status {};
  if (stat(name.c_str(), &status) == 0 && (!S_ISREG(status.st_mode) || IsReadOnly(status))) {
    return FileResult::kAccessDenied;
  }
  const int descriptor =
      OpenRetrying(name.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY, kNewFileMode);
  if (descriptor < 0) return ResultOfErrno(errno, name);
  struct stat created {};
  if (fstat(descriptor, &created) != 0 || !S_ISREG(created.st_mode) ||
      fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
    close(descriptor);
    return FileResult::kAccessDenied;
  }
  return AdoptDescriptor(descriptor, file);
}

FileResult CreateFileBeside(const std::string& besideName, File& file, std::string& temporaryName) {
  file.Close();
  temporaryName.clear();
  if (HoldsZeroByte(besideName)) return FileResult::kPathNotFound;
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    const std::string candidate =
        TemporaryNameBeside(besideName, static_cast<unsigned long>(getpid()), attempt);
    const int descriptor = OpenRetrying(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL, kNewFileMode);
    if (descriptor >= 0) {
      temporaryName = candidate;
      return AdoptDescriptor(descriptor, file);
    }
    if (errno != EEXIST) return ResultOfErrno(errno, candidate);
  }
  return FileResult::kFileExists;
}

FileResult CheckDeletable(const std::string& name) {
  if (HoldsZeroByte(name)) return FileResult::kPathNotFound;
  struct stat status {};
  if (lstat(name.c_str(), &status) != 0) return ResultOfErrno(errno, name);
  // A link is removed itself, but not one that leads to a FIFO, a device or a directory.
  if (LeadsToNonRegular(name) || S_ISDIR(status.st_mode) || IsReadOnly(status)) {
    return FileResult::kAccessDenied;
  }
  return FileResult::kOk;
}

FileResult DeleteFile(const std::string& name) {
  const FileResult allowed = CheckDeletable(name);
  if (allowed != FileResult::kOk) return allowed;
  if (unlink(name.c_str()) != 0) return ResultOfErrno(errno, name);
  return FileResult::kOk;
}

FileResult RenameFile(const std::string& from, const std::string& to) {
  if (HoldsZeroByte(from) || HoldsZeroByte(to)) return FileResult::kPathNotFound;
  struct stat status {};
  if (lstat(from.c_str(), &status) != 0) return ResultOfErrno(errno, from);
  if (LeadsToNonRegular(from) || S_ISDIR(status.st_mode)) return FileResult::kAccessDenied;
  if (lstat(to.c_str(), &status) == 0) return FileResult::kAccessDenied;
  if (rename(from.c_str(), to.c_str()) != 0) return ResultOfErrno(errno, to);
  return FileResult::kOk;
}

FileResult ReplaceFile(const std::string& from, const std::string& to) {
  if (HoldsZeroByte(from) || HoldsZeroByte(to)) return FileResult::kPathNotFound;
  struct stat status {};
  if (lstat(to.c_str(), &status) == 0 &&
      (LeadsToNonRegular(to) || S_ISDIR(status.st_mode) || IsReadOnly(status))) {
    return FileResult::kAccessDenied;
  }
  if (rename(from.c_str(), to.c_str()) != 0) return ResultOfErrno(errno, to);
  return FileResult::kOk;
}

bool NamesNonRegularFile(const std::string& name) {
  return !HoldsZeroByte(name) && LeadsToNonRegular(name);
}

bool SameFile(const std::string& first, const std::string& second) {
  if (HoldsZeroByte(first) || HoldsZeroByte(second)) return false;
  struct stat a {};
  struct stat b {};
  if (stat(first.c_str(), &a) != 0 || stat(second.c_str(), &b) != 0) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace platform
